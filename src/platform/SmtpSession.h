#pragma once

#include "platform/EmailMessage.h"
#include "platform/SmtpAccount.h"

#include <QSet>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

/// The talk with a mail server, over one connection for as long as the server refuses nothing. Its calls
/// wait for the server, so they belong on a thread of their own: windows use an SmtpClient.
class SmtpSession
{
public:
    struct Listener
    {
        std::function<void()> greeted;
        std::function<void(qint64 bytes)> sent;
    };

    enum class Verdict {
        Sent,
        Refused, ///< This message only.
        Failed,  ///< No other message would fare better.
    };

    struct Outcome
    {
        Verdict verdict = Verdict::Sent;
        QString refusal; ///< The server's words, if it objected.
        int code = 0;
        QString reason;
    };

    /// A message fails once the server has gone `patience` without a word or a byte taken, and its
    /// connection is closed then.
    SmtpSession(SmtpAccount account, Listener listener, std::chrono::seconds patience);

    Outcome send(const EmailMessage& message);
    /// Signs off and closes the connection. Nothing can be sent afterwards.
    void close();

    /// From any thread: the call that is waiting fails at once, as does every later one.
    void interrupt();

private:
    template <class Value>
    void set(CURLoption option, Value value);
    void renew();
    void setAccount();
    void trustAlso(const QString& caFile);
    void setCallbacks();

    void readReply(QByteArrayView line);
    bool goOn(qint64 bytesSent);
    bool adoptSocket(curl_socket_t socket);
    int closeSocket(curl_socket_t socket);
    void shutDownSockets();

    const SmtpAccount m_account;
    const Listener m_listener;
    const std::chrono::seconds m_patience;

    bool m_greeted = false;
    bool m_admitted = false; // Past encryption and login, so a refusal concerns the message.
    qint64 m_bytesSent = 0;
    QStringList m_refusal;
    bool m_refusalCut = false; // The server said more than m_refusal keeps, and m_refusal says so.
    std::chrono::steady_clock::time_point m_lastSign; // Of the server's life: a word, or a byte taken.
    bool m_wentQuiet = false;

    std::atomic_bool m_interrupted = false;
    std::mutex m_socketsLock;
    QSet<curl_socket_t> m_sockets;

    // Last, because its clean-up still calls back.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_curl{nullptr, &curl_easy_cleanup};
};
