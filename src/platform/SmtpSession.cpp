#include "platform/SmtpSession.h"

#include <QFile>
#include <QUrl>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
constexpr int bothWays = SD_BOTH;
const auto closeDescriptor = &::closesocket;
#else
constexpr int bothWays = SHUT_RDWR;
const auto closeDescriptor = &::close;
#endif

// In the order of SmtpAccount::Tls. Each is a minimum.
constexpr long tlsVersions[]{CURL_SSLVERSION_DEFAULT, CURL_SSLVERSION_TLSv1_0, CURL_SSLVERSION_TLSv1_1,
                             CURL_SSLVERSION_TLSv1_2};

// A server may answer with pages. Its first lines name the error, and what the user reads must fit the
// screen.
constexpr qsizetype refusalLines = 6;
constexpr qsizetype refusalCharacters = 400;
constexpr QStringView refusalCut = u"\u2026 (the server said more)";

using TextList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

TextList toList(const QByteArrayList& texts)
{
    curl_slist* list = nullptr;
    for (const QByteArray& text : texts)
        list = curl_slist_append(list, text.constData());
    return {list, &curl_slist_free_all};
}

// Empty when the host is more than a host, or the port is none.
QByteArray serverUrl(const SmtpAccount& account)
{
    QUrl url;
    url.setScheme(account.mode == SmtpAccount::Mode::ImplicitTls ? "smtps" : "smtp");
    url.setHost(account.host.trimmed());
    if (url.host().isEmpty() || account.port < 0 || account.port > 65535)
        return {};
    url.setPort(account.port == 0 ? 25 : int(account.port));
    return url.toEncoded();
}

curl_mimepart* addPart(curl_mime* whole, const QByteArray& content, const char* type, const char* encoding)
{
    curl_mimepart* part = curl_mime_addpart(whole);
    curl_mime_data(part, content.constData(), content.size());
    curl_mime_type(part, type);
    curl_mime_encoder(part, encoding);
    return part;
}

Mime toMime(CURL* curl, const EmailMessage& message)
{
    curl_mime* bodies = curl_mime_init(curl);
    addPart(bodies, message.body.toUtf8(), "text/plain; charset=utf-8", "quoted-printable");
    addPart(bodies, message.body.toHtmlEscaped().toUtf8(), "text/html; charset=utf-8", "quoted-printable");

    Mime whole(curl_mime_init(curl), &curl_mime_free);
    curl_mimepart* text = curl_mime_addpart(whole.get());
    curl_mime_subparts(text, bodies);
    curl_mime_type(text, "multipart/alternative");

    for (const EmailAttachment& file : message.attachments) {
        curl_mimepart* part = addPart(whole.get(), file.content, "application/base64", "base64");
        curl_mime_filename(part, file.name.toUtf8().constData());
    }
    return whole;
}

// Not the library's detailed text, which would show the host and the files of the site settings.
QString reasonFor(CURLcode code)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return "The server name or port is not valid";
    case CURLE_USE_SSL_FAILED:
        return "The server does not offer StartTLS";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "The server's certificate is not trusted, or is for another name";
    case CURLE_OPERATION_TIMEDOUT:
        return "The server stopped answering";
    default:
        return curl_easy_strerror(code);
    }
}

SmtpSession& sessionOf(void* pointer)
{
    return *static_cast<SmtpSession*>(pointer);
}

} // namespace

SmtpSession::SmtpSession(SmtpAccount account, Listener listener, std::chrono::seconds patience)
    : m_account(std::move(account))
    , m_listener(std::move(listener))
    , m_patience(std::max(patience, std::chrono::seconds(1)))
{
    renew();
}

SmtpSession::Outcome SmtpSession::send(const EmailMessage& message)
{
    if (serverUrl(m_account).isEmpty())
        return {.verdict = Verdict::Failed,
                .code = CURLE_URL_MALFORMAT,
                .reason = reasonFor(CURLE_URL_MALFORMAT)};
    const std::optional<QString> sender = envelopeAddress(m_account.sender);
    const std::optional<QString> recipient = envelopeAddress(message.recipient);
    if (!sender || !recipient)
        return {.verdict = Verdict::Refused, .refusal = "Invalid email address"};

    const TextList recipients = toList({recipient->toUtf8()});
    const TextList headers = toList(message.headers(m_account.sender));
    const Mime mime = toMime(m_curl.get(), message);
    set(CURLOPT_MAIL_FROM, sender->toUtf8().constData());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, mime.get());

    m_admitted = false;
    m_bytesSent = 0;
    m_refusal.clear();
    m_refusalCut = false;
    m_lastSign = std::chrono::steady_clock::now();
    m_wentQuiet = false;
    CURLcode code = curl_easy_perform(m_curl.get());
    if (code == CURLE_OK)
        return {};
    if (m_wentQuiet && !m_interrupted)
        code = CURLE_OPERATION_TIMEDOUT; // goOn() gave up before the library did.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // The library would keep a connection that went quiet after the message, and sign off over it once
        // the next message is done, waiting the whole patience again. It goes now, without a word.
        shutDownSockets();
        renew();
    }
    return {
        .verdict = m_admitted && !m_refusal.isEmpty() ? Verdict::Refused : Verdict::Failed,
        .refusal = m_refusal.join(u'\n'),
        .code = code,
        .reason = reasonFor(code),
    };
}

void SmtpSession::close()
{
    m_curl.reset();
}

void SmtpSession::interrupt()
{
    // The library looks at the flag only once a second, and not at all while it signs off.
    m_interrupted = true;
    shutDownSockets();
}

template <class Value>
void SmtpSession::set(CURLoption option, Value value)
{
    curl_easy_setopt(m_curl.get(), option, value);
}

// Starts from a new handle. The clean-up of the old one closes the connection it kept.
void SmtpSession::renew()
{
    m_curl.reset(curl_easy_init());
    if (!m_curl)
        throw std::bad_alloc();
    setAccount();
    setCallbacks();
}

void SmtpSession::setAccount()
{
    set(CURLOPT_URL, serverUrl(m_account).constData());
    set(CURLOPT_PROXY, ""); // Whatever the environment says.

    // A server may take its time, but one that accepts a connection and then says nothing would hold the
    // run for ever: waiting for its greeting, for an answer, or for it to take the next byte.
    const long seconds = long(m_patience.count());
    set(CURLOPT_CONNECTTIMEOUT, seconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, seconds);
    set(CURLOPT_MAXCONNECTS, 1L); // A new connection closes the one it replaces.

    set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL)); // No STARTTLS, no mail.
    set(CURLOPT_SSLVERSION, tlsVersions[int(m_account.minimumTls)]);
    set(CURLOPT_SSL_OPTIONS, long(CURLSSLOPT_NATIVE_CA));
    if (!m_account.caFile.isEmpty())
        trustAlso(m_account.caFile);

    if (!m_account.user.isEmpty()) {
        set(CURLOPT_USERNAME, m_account.user.toUtf8().constData());
        set(CURLOPT_PASSWORD, m_account.password.toUtf8().constData());
    }
}

// The library takes one bundle only, so the file alone would push out the system's.
void SmtpSession::trustAlso(const QString& caFile)
{
    const char* systemBundle = nullptr;
    curl_easy_getinfo(m_curl.get(), CURLINFO_CAINFO, &systemBundle);

    QByteArray certificates;
    for (const QString& path : {QFile::decodeName(systemBundle), caFile}) {
        if (QFile file(path); file.exists() && file.open(QIODevice::ReadOnly))
            certificates += file.readAll() + '\n';
    }
    curl_blob bundle{certificates.data(), size_t(certificates.size()), CURL_BLOB_COPY};
    set(CURLOPT_CAINFO_BLOB, &bundle);
}

void SmtpSession::setCallbacks()
{
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // An interrupted call does not wait for a slow name server.
    set(CURLOPT_NOPROGRESS, 0L);
    for (const CURLoption data : {CURLOPT_HEADERDATA, CURLOPT_PREREQDATA, CURLOPT_XFERINFODATA,
                                  CURLOPT_SOCKOPTDATA, CURLOPT_CLOSESOCKETDATA})
        set(data, this);

    const curl_write_callback reply = [](char* line, size_t, size_t size, void* self) {
        sessionOf(self).readReply({line, qsizetype(size)});
        return size;
    };
    const curl_prereq_callback admitted = [](void* self, char*, char*, int, int) {
        sessionOf(self).m_admitted = true;
        return CURL_PREREQFUNC_OK;
    };
    const curl_xferinfo_callback progress = [](void* self, curl_off_t, curl_off_t, curl_off_t,
                                               curl_off_t sent) { return int(!sessionOf(self).goOn(sent)); };
    const curl_sockopt_callback opened = [](void* self, curl_socket_t socket, curlsocktype) {
        return sessionOf(self).adoptSocket(socket) ? CURL_SOCKOPT_OK : CURL_SOCKOPT_ERROR;
    };
    const curl_closesocket_callback closing = [](void* self, curl_socket_t socket) {
        return sessionOf(self).closeSocket(socket);
    };
    set(CURLOPT_HEADERFUNCTION, reply);
    set(CURLOPT_PREREQFUNCTION, admitted);
    set(CURLOPT_XFERINFOFUNCTION, progress);
    set(CURLOPT_SOCKOPTFUNCTION, opened);
    set(CURLOPT_CLOSESOCKETFUNCTION, closing);
}

// The library's own error text has the number of a refusal, but not the server's words.
void SmtpSession::readReply(QByteArrayView line)
{
    m_lastSign = std::chrono::steady_clock::now();
    if (!std::exchange(m_greeted, true))
        m_listener.greeted();
    if (m_refusalCut || (!line.startsWith('4') && !line.startsWith('5')))
        return;
    QString text = QString::fromUtf8(line).trimmed();
    const qsizetype room = refusalCharacters - m_refusal.join(u'\n').size();
    if (m_refusal.size() < refusalLines && text.size() <= room) {
        m_refusal << text;
        return;
    }
    if (m_refusal.size() < refusalLines && room > 0) {
        // Not between the halves of a character.
        text.truncate(text.at(room - 1).isHighSurrogate() ? room - 1 : room);
        m_refusal << text;
    }
    m_refusal << refusalCut.toString();
    m_refusalCut = true;
}

// The library gives up on a server that is quiet in the middle of a message, but then signs off and waits the
// whole patience again for an answer. Once the server has been quiet for as long, its connection is shut, and
// nothing waits for it.
bool SmtpSession::goOn(qint64 bytesSent)
{
    const auto now = std::chrono::steady_clock::now();
    if (bytesSent > m_bytesSent) {
        m_lastSign = now;
        m_listener.sent(m_bytesSent = bytesSent);
    }
    if (!m_wentQuiet && now - m_lastSign >= m_patience) {
        m_wentQuiet = true;
        shutDownSockets();
    }
    return !m_interrupted && !m_wentQuiet;
}

bool SmtpSession::adoptSocket(curl_socket_t socket)
{
    const std::scoped_lock lock(m_socketsLock);
    m_sockets.insert(socket);
    return !m_interrupted;
}

int SmtpSession::closeSocket(curl_socket_t socket)
{
    const std::scoped_lock lock(m_socketsLock);
    m_sockets.remove(socket);
    return closeDescriptor(socket);
}

// Whatever waits on them fails at once; the library still closes them.
void SmtpSession::shutDownSockets()
{
    const std::scoped_lock lock(m_socketsLock);
    for (const curl_socket_t socket : std::as_const(m_sockets))
        ::shutdown(socket, bothWays);
}
