/*
 * Downloads one file into a temporary file while a local event loop keeps the caller's windows
 * alive. Fetch runs the private fetch and keeps its result; fetch checks the address, creates the
 * file, sends the request, waits until the reply finishes or the caller cancels, and leaves the
 * verdict to readAnswer. On the way it tells the caller the stages in order, filling in those
 * without a signal. A failure leaves its number and text in the members, from which FailureReason
 * and FailureText word the message, so these two describe the latest Fetch and must be given the
 * same url.
 */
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
#include <optional>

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
    // Plain http passes for a loopback host alone; every other scheme but https is refused.
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

DriverDownload::Result DriverDownload::Fetch(const QUrl& url, const Callbacks& callbacks, QString* file)
{
    // Kept because FailureReason picks its wording by the result.
    m_result = fetch(url, callbacks, file);
    return m_result;
}

QString DriverDownload::FailureText(const QUrl& url) const
{
    // Done and Cancelled have no reason, so they get no error code either. A missing file ends
    // with " (Error code 404.)".
    const QString reason = FailureReason(url);
    return reason.isEmpty() ? reason : reason + QStringLiteral(" (Error code %1.)").arg(m_errorCode);
}

QString DriverDownload::FailureReason(const QUrl& url) const
{
    // An address without a host, or one ending in a slash and so without a file name, is shown
    // whole instead.
    const QString host = url.host().isEmpty() ? url.toDisplayString() : url.host();
    const QString name = url.fileName().isEmpty() ? url.toDisplayString() : url.fileName();
    QString text;
    switch (m_result) {
    case Result::Done:
    case Result::Cancelled: return {};
    case Result::NoTemporaryFile:
        // The two texts go in with one arg call, so a "%2" inside the name is not taken for a
        // placeholder.
        text = QStringLiteral("No temporary file could be made for %1: %2").arg(name, m_responseText);
        break;
    case Result::ReadFailed:
        text = QStringLiteral("The download of %1 from %2 broke off: %3").arg(name, host, m_responseText);
        break;
    case Result::OpenFailed:
        // The order of these tests matters. A refused address also ends as OpenFailed, with code
        // 0, so it is told apart first. Then m_httpStatus decides whether m_errorCode is an HTTP
        // status or a QNetworkReply error, as both share the one field.
        if (!IsAllowed(url))
            text = QStringLiteral("%1 is no https address; only https addresses are downloaded.")
                       .arg(url.toDisplayString());
        else if (m_httpStatus && m_errorCode == 404)
            text = QStringLiteral("The file %1 is not on the server %2.").arg(name, host);
        else if (m_httpStatus)
            text = QStringLiteral("The server %1 refused %2: %3 %4.").arg(host, name).arg(m_errorCode).arg(m_responseText);
        else if (m_errorCode == QNetworkReply::HostNotFoundError)
            text = QStringLiteral("The server %1 was not found: check the download address and the network.").arg(host);
        else if (m_errorCode == QNetworkReply::ConnectionRefusedError)
            text = QStringLiteral("No connection to %1: the server refused it.").arg(host);
        else if (m_errorCode == QNetworkReply::TimeoutError || m_errorCode == QNetworkReply::OperationCanceledError)
            text = QStringLiteral("No connection to %1: the server did not answer in time.").arg(host);
        else if (m_errorCode >= QNetworkReply::SslHandshakeFailedError && m_errorCode <= QNetworkReply::UnknownNetworkError)
            text = QStringLiteral("No connection to %1: %2.").arg(host, m_responseText);
        else
            text = QStringLiteral("%1 could not be fetched from %2: %3.").arg(name, host, m_responseText);
        break;
    }
    return text;
}

DriverDownload::Result DriverDownload::fetch(const QUrl& url, const Callbacks& callbacks, QString* file)
{
    // Cleared first, so that nothing of an earlier Fetch shows in this one's failure text.
    m_errorCode = 0;
    m_httpStatus = false;
    m_responseText.clear();
    // The last stage told; stages between it and a later one are told on the way.
    std::optional<Stage> told;
    // A host given as an address parses to a non-null QHostAddress; its two name stages are then
    // left out.
    const bool nameLookedUp = QHostAddress(url.host()).isNull();
    const auto tell = [&](Stage stage) {
        told = stage;
        if (callbacks.status)
            callbacks.status(stage);
    };
    // Tells every stage after the last one told up to the given one. With HandleCreated told and
    // an address as host, advanceTo(Connecting) skips the two name stages and tells Connecting
    // alone. A stage already passed tells nothing, so a repeated signal does no harm.
    const auto advanceTo = [&](Stage stage) {
        for (int next = told ? int(*told) + 1 : 0; next <= int(stage); ++next) {
            const auto passed = Stage(next);
            if (nameLookedUp || (passed != Stage::ResolvingName && passed != Stage::NameResolved))
                tell(passed);
        }
    };
    const auto cancelled = [&] { return callbacks.cancelled && callbacks.cancelled(); };
    if (!IsAllowed(url)) {
        m_responseText = QStringLiteral("Only https addresses are downloaded: %1").arg(url.toDisplayString());
        return Result::OpenFailed;
    }

    // The temporary folder is empty when TMPDIR names no folder: the file would land in
    // the root folder then.
    const QString folder = QDir::tempPath();
    // The file removes itself when this pointer goes, so every return before setAutoRemove(false)
    // leaves no file behind.
    auto temporary = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/~drXXXXXX"));
    if (folder.isEmpty() || !temporary->open()) {
        m_responseText = folder.isEmpty() ? QStringLiteral("There is no temporary folder.") : temporary->errorString();
        return Result::NoTemporaryFile;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TestApp"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    auto manager = std::make_unique<QNetworkAccessManager>();
    if (m_direct)
        manager->setProxy(QNetworkProxy::NoProxy);
    else if (const auto proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)); !proxies.isEmpty())
        manager->setProxy(proxies.first());
    // The manager is the reply's parent, so the reply has to be deleted before it. The declaration
    // order ensures this on an early exit, the resets below on the normal way.
    std::unique_ptr<QNetworkReply> reply(manager->get(request));
    advanceTo(nameLookedUp ? Stage::ResolvingName : Stage::HandleCreated);
    bool answered = false;
    bool writeFailed = false;
    // Also the context object of the connections: declared after the reply, it goes first and
    // takes the lambdas, which refer to these locals, with it.
    QEventLoop loop;
    bool connecting = false;
    QObject::connect(reply.get(), &QNetworkReply::socketStartedConnecting, &loop, [&] {
        connecting = true;
        advanceTo(Stage::Connecting);
    });
    QObject::connect(reply.get(), &QNetworkReply::encrypted, &loop, [&] { advanceTo(Stage::Connected); });
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &loop, [&] { advanceTo(Stage::RequestSent); });
    // Once headers have come, a later failure counts as ReadFailed rather than OpenFailed.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        answered = true;
        advanceTo(Stage::ReceivingResponse);
    });
    // Data goes to the file as it arrives. A failed write is only noted here; readAnswer turns it
    // into the result.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray bytes = reply->readAll();
        if (temporary->write(bytes) != bytes.size())
            writeFailed = true;
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    // Cancel is polled by a timer, so it works even while the server sends nothing.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cancelled())
            loop.quit();
    });
    poll.start(kCancelPollMs);
    // A reply that has already finished would not emit finished again, and the loop would wait for
    // it in vain.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();

    Result result = Result::Done;
    // The loop also ends before the reply has finished when the caller cancels. The callback is
    // asked once more, so a Cancel pressed just as the data completes still counts.
    if (!reply->isFinished() || cancelled()) {
        reply->abort();
        result = Result::Cancelled;
    } else {
        result = readAnswer(*reply, *temporary, answered, writeFailed);
    }
    // A refusal by HTTP status is a complete response too; a broken transfer is not.
    if (result == Result::Done || (result == Result::OpenFailed && m_httpStatus))
        advanceTo(Stage::ResponseReceived);
    if (connecting)
        tell(Stage::ClosingConnection);
    reply.reset();
    manager.reset();
    if (connecting)
        tell(Stage::ConnectionClosed);
    tell(Stage::HandleClosed);
    if (result != Result::Done)
        return result;
    // From here the file outlives this object and belongs to the caller.
    temporary->setAutoRemove(false);
    *file = temporary->fileName();
    // Told only now: a request that failed never reads as completed in the status line.
    tell(Stage::Completed);
    return Result::Done;
}

DriverDownload::Result DriverDownload::readAnswer(QNetworkReply& reply, QTemporaryFile& temporary, bool answered,
                                                  bool writeFailed)
{
    // Takes what came in after the last readyRead.
    const QByteArray rest = reply.readAll();
    if (temporary.write(rest) != rest.size())
        writeFailed = true;

    const QVariant httpStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before reply.error(), which Qt also sets for statuses such as 404: the user is to get
    // the server's own number. The attribute is invalid when no HTTP answer came.
    if (httpStatus.isValid() && (httpStatus.toInt() < 200 || httpStatus.toInt() > 299)) {
        m_errorCode = httpStatus.toInt();
        m_httpStatus = true;
        m_responseText = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return Result::OpenFailed;
    }
    if (reply.error() != QNetworkReply::NoError || writeFailed) {
        // A write failure has no network number: the code is 0 and the text comes from the file,
        // even if the network failed as well.
        m_errorCode = writeFailed ? 0 : static_cast<int>(reply.error());
        m_responseText = writeFailed ? temporary.errorString() : reply.errorString();
        return answered ? Result::ReadFailed : Result::OpenFailed;
    }
    // Written bytes may still sit in the buffer, so a full disk can show only here.
    if (!temporary.flush()) {
        m_responseText = temporary.errorString();
        return Result::ReadFailed;
    }
    return Result::Done;
}

} // namespace td
