#pragma once
// The download of one driver file (a driver list or a driver package) into a temporary
// file. Only https addresses are fetched, certificates checked, with one exception: plain
// http to the loopback host, where tests serve their files. The caller hears each stage of
// the request, to show its own status texts, and asks for cancellation through callbacks;
// the wait runs a local event loop, so the caller's windows stay alive.

#include <QString>

#include <functional>

class QNetworkReply;
class QTemporaryFile;
class QUrl;

namespace td {

class DriverDownload {
public:
    enum class Result {
        Done,        // the whole resource is in the temporary file
        Cancelled,   // the caller cancelled; no temporary file is left
        OpenFailed,  // no answer, a refused address or an HTTP status outside 200-299
        ReadFailed,  // the transfer broke off after the answer began
        NoTemporaryFile,  // the temporary file could not be created; nothing was asked
    };
    // The stages of a request in the order they are told. A stage the network layer has no
    // signal of its own is told when a later one shows it was passed; a stage the
    // transfer does not reach is not told (a host given by its address is not resolved, a
    // failed request never reads as completed).
    enum class Stage {
        HandleCreated,      // the request exists
        ResolvingName,      // the server's name is being looked up
        NameResolved,
        Connecting,         // a connection to the server is being made
        Connected,
        SendingRequest,
        RequestSent,        // the server has the request
        ReceivingResponse,  // the answer's headers came in, its data is coming
        ResponseReceived,
        ClosingConnection,
        ConnectionClosed,
        HandleClosed,       // the request is gone
        Completed,          // the whole resource is in the temporary file
    };
    struct Callbacks {
        std::function<void(Stage)> status;
        std::function<bool()> cancelled;
    };

    // direct: no proxy; otherwise the system's proxy settings.
    explicit DriverDownload(bool direct) : m_direct(direct) {}

    // Fetches url into a new temporary file "~dr..." in the temporary folder, created
    // exclusively; on Done its path is in file and the caller deletes it, otherwise no
    // file is left. errorCode: the HTTP status, or the network error's number.
    Result Fetch(const QUrl& url, const Callbacks& callbacks, QString* file);

    int ErrorCode() const { return m_errorCode; }
    // What went wrong with the last Fetch of url, in words a user reads (the server not
    // found, no connection, the file not on the server...), ending with the error code
    // for support; empty after a Fetch that did not fail.
    QString FailureText(const QUrl& url) const;
    // The same without the error code, for callers that give the code in their own words.
    QString FailureReason(const QUrl& url) const;
    // The server's or the network's text of the last failure, empty when there is none.
    const QString& ResponseText() const { return m_responseText; }

    static bool IsAllowed(const QUrl& url);

private:
    Result fetch(const QUrl& url, const Callbacks& callbacks, QString* file);
    // What the finished reply brought: the rest of its data into the file, and its verdict.
    Result readAnswer(QNetworkReply& reply, QTemporaryFile& temporary, bool answered, bool writeFailed);

    bool m_direct;
    int m_errorCode = 0;
    QString m_responseText;
    Result m_result = Result::Done;
    bool m_httpStatus = false;  // m_errorCode is the server's HTTP status
};

} // namespace td
