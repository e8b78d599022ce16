#include "widgets/DriverDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace td {

namespace {

// How often the wait looks at the caller's Cancel.
constexpr int kCancelPollMs = 100;

bool isLoopback(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool DriverDownload::IsAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

DriverDownload::Result DriverDownload::Fetch(const QUrl& url, const Callbacks& callbacks, QString* file)
{
    m_errorCode = 0;
    m_responseText.clear();
    const auto status = [&](const char* text) {
        if (callbacks.status)
            callbacks.status(QString::fromLatin1(text));
    };
    const auto cancelled = [&] { return callbacks.cancelled && callbacks.cancelled(); };
    if (!IsAllowed(url)) {
        m_responseText = QStringLiteral("Only https addresses are downloaded: %1").arg(url.toDisplayString());
        return Result::OpenFailed;
    }

    auto temporary = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/~drXXXXXX"));
    if (!temporary->open()) {
        m_responseText = temporary->errorString();
        return Result::OpenFailed;
    }

    QNetworkAccessManager manager;
    if (m_direct)
        manager.setProxy(QNetworkProxy::NoProxy);
    else if (const auto proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)); !proxies.isEmpty())
        manager.setProxy(proxies.first());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TestApp"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    status("Resolving Name...");
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool answered = false;
    bool writeFailed = false;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::socketStartedConnecting, &loop,
                     [&] { status("Connection to internet"); });
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &loop,
                     [&] { status("Successfully sent the information request to the server"); });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        answered = true;
        status("Receiving response...");
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray bytes = reply->readAll();
        if (temporary->write(bytes) != bytes.size())
            writeFailed = true;
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cancelled())
            loop.quit();
    });
    poll.start(kCancelPollMs);
    if (!reply->isFinished())
        loop.exec();
    poll.stop();

    if (!reply->isFinished() || cancelled()) {
        reply->abort();
        return Result::Cancelled;
    }
    status("Successfully completed the asynchronous operation.");
    const QByteArray rest = reply->readAll();
    if (temporary->write(rest) != rest.size())
        writeFailed = true;

    const QVariant httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (httpStatus.isValid() && (httpStatus.toInt() < 200 || httpStatus.toInt() > 299)) {
        m_errorCode = httpStatus.toInt();
        m_responseText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return Result::OpenFailed;
    }
    if (reply->error() != QNetworkReply::NoError || writeFailed) {
        m_errorCode = writeFailed ? 0 : static_cast<int>(reply->error());
        m_responseText = writeFailed ? temporary->errorString() : reply->errorString();
        return answered ? Result::ReadFailed : Result::OpenFailed;
    }
    if (!temporary->flush()) {
        m_responseText = temporary->errorString();
        return Result::ReadFailed;
    }
    temporary->setAutoRemove(false);
    *file = temporary->fileName();
    return Result::Done;
}

} // namespace td
