/*
 * Runs a real cpp-httplib server on a thread of its own and lets a test script its answers,
 * including dropped connections and bodies that stop short. A request is recorded first, then
 * answered by a copy of the current handler, then delayed if the answer asks for it. Recorded
 * requests, the handler and the stop flag share one mutex, and one condition variable announces
 * both new requests and the stop. Broken connections are made by shutting down the server's own
 * sockets, which Stop also uses to free threads held by idle clients.
 */
#include "Support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestSupport {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// cpp-httplib files the peer's and its own address among the headers; they are not the client's.
bool IsBookkeeping(const std::string& name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// Gives the port in host byte order, or nothing for a socket that is not IPv4, so that an
// unrelated descriptor never compares equal to a port.
std::optional<int> PortOf(const sockaddr_in& address)
{
    if (address.sin_family != AF_INET) return std::nullopt;
    return ntohs(address.sin_port);
}

// Shuts down the server's side of its connections on `localPort` (only the one from `peerPort`, when given).
// cpp-httplib does not hand its sockets to handlers, so they are found among the process's descriptors.
void ShutDownConnections(int localPort, std::optional<int> peerPort)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        int fd = -1;
        // An entry whose name is not a number is no descriptor and is passed over.
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        // Plain files fail here. A client in the same process is spared too: with the server on
        // 40000 and the client on 51000, only the server's end has 40000 as its local port.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || PortOf(local) != localPort) continue;
        sockaddr_in peer{};
        length = sizeof peer;
        // The listening socket has no peer.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (peerPort && PortOf(peer) != *peerPort) continue;
        // Shut down rather than closed: the descriptor still belongs to cpp-httplib, and closing
        // it here could let its number be reused before the library closes it again.
        shutdown(fd, SHUT_RDWR);
    }
}

// A key and a certificate for 127.0.0.1 signed by that key: real TLS that nobody vouches for.
std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    // Frees the key and the certificate on every way out, including the throws below; both free
    // functions accept null.
    struct Owned {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        Owned() = default;
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        ~Owned()
        {
            X509_free(certificate);
            EVP_PKEY_free(key);
        }
    } owned;
    X509* certificate = owned.certificate;
    // X.509 counts versions from zero, so 2 means version 3, which extensions need. Validity
    // starts a minute in the past, so a certificate used at once is already valid, and lasts a
    // day.
    bool ok = owned.key && certificate && X509_set_version(certificate, 2) &&
              ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
              X509_gmtime_adj(X509_getm_notBefore(certificate), -60) &&
              X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600) && X509_set_pubkey(certificate, owned.key);
    X509_NAME* name = X509_get_subject_name(certificate);
    ok = ok &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                    -1, 0) &&
         X509_set_issuer_name(certificate, name);
    // The address matches, so the one thing wrong with it is who signed it.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* alternative =
        ok ? X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1") : nullptr;
    // X509_add_ext stores a copy, so the extension is freed right after, whether or not it was
    // added.
    ok = alternative && X509_add_ext(certificate, alternative, -1);
    X509_EXTENSION_free(alternative);
    // Signing comes last because the signature covers all the fields and extensions set above. It
    // returns the signature's size, or 0 on failure.
    ok = ok && X509_sign(certificate, owned.key, EVP_sha256()) > 0;
    if (!ok) throw std::runtime_error("The loopback server could not make its certificate");
    // The server takes its own references.
    auto server = std::make_unique<httplib::SSLServer>(certificate, owned.key);
    if (!server->is_valid()) throw std::runtime_error("The loopback server could not set up TLS");
    return server;
}

// Splits the target at its first '?': "/a?b=1" gives the path "/a" and the query "b=1", while a
// target without one is all path. Headers sent more than once stay separate entries.
RecordedRequest Record(const httplib::Request& request)
{
    RecordedRequest record;
    record.method = request.method;
    record.target = request.target;
    const auto question = record.target.find('?');
    record.path = record.target.substr(0, question);
    if (question != std::string::npos) record.query = record.target.substr(question + 1);
    for (const auto& [name, value] : request.headers)
        if (!IsBookkeeping(name)) record.headers.emplace_back(name, value);
    record.body = request.body;
    record.remotePort = request.remote_port;
    return record;
}

} // namespace

// Returns the first header whose name matches, whatever its case; later ones of the same name are
// only found in headers.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

LoopbackAnswer LoopbackAnswer::Status(int status, std::string body)
{
    LoopbackAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

LoopbackAnswer LoopbackAnswer::Drop()
{
    LoopbackAnswer answer;
    answer.kind = Kind::Drop;
    return answer;
}

// The cut has to fall inside the body, so an empty body is refused with any cut, while a cut of 0
// is allowed for a body that has bytes.
LoopbackAnswer LoopbackAnswer::CutBody(std::string body, std::size_t sentBytes)
{
    if (sentBytes >= body.size()) throw std::invalid_argument("A cut body must stop before its end");
    LoopbackAnswer answer;
    answer.kind = Kind::CutBody;
    answer.body = std::move(body);
    answer.cutAfter = sentBytes;
    return answer;
}

LoopbackAnswer LoopbackAnswer::After(std::chrono::milliseconds wait) &&
{
    delay = wait;
    return std::move(*this);
}

LoopbackAnswer LoopbackAnswer::WithHeader(std::string name, std::string value) &&
{
    headers.emplace_back(std::move(name), std::move(value));
    return std::move(*this);
}

// State shared between the owner and the server's threads. The mutex guards stopping, handler and
// requests; listenEnded is atomic because the listening thread sets it while the constructor or
// Stop polls it. The port is written before that thread starts and never changes afterwards.
struct LoopbackHttpServer::Impl {
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    int port = 0;
    bool running = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    Handler handler;
    std::vector<RecordedRequest> requests;

    // Runs on the server's pool threads, several at a time. The request is recorded before the
    // handler is called, so WaitForRequests can return while the answer is still being made. The
    // handler runs without the lock and may therefore block, sleep or query the server.
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        RecordedRequest record = Record(request);
        Handler current;
        {
            std::lock_guard lock(mutex);
            requests.push_back(record);
            current = handler;
        }
        changed.notify_all();
        LoopbackAnswer answer = current ? current(record) : LoopbackAnswer::Ok();
        // A stop during the delay turns the answer into a drop, so its thread is not held for the
        // rest of the wait.
        if (answer.delay.count() > 0 && !Sleep(answer.delay)) answer = LoopbackAnswer::Drop();

        if (answer.kind == LoopbackAnswer::Kind::Drop) {
            // What cpp-httplib then writes goes nowhere, and it closes the connection.
            ShutDownConnections(port, request.remote_port);
            return;
        }
        response.status = answer.status;
        bool typed = false;
        for (const auto& [name, value] : answer.headers) {
            response.set_header(name, value);
            typed = typed || EqualsIgnoringCase(name, "Content-Type");
        }
        // The calls that set the body take a type of their own, so a Content-Type among the
        // answer's headers is read back and passed on.
        const std::string type = typed ? response.get_header_value("Content-Type") : "application/octet-stream";
        if (answer.kind == LoopbackAnswer::Kind::Answer) {
            response.set_content(answer.body, type);
            return;
        }
        // The length promised is the whole body's; at the cut the connection is closed under the provider.
        const std::size_t length = answer.body.size();
        // The provider is called after Serve has returned, so it owns the body and copies the
        // ports. With 10 bytes cut at 4, the first call at offset 0 writes 4 bytes; the next, at
        // offset 4, shuts the connection down, and the client is left short of the promised
        // length.
        response.set_content_provider(
            length, type,
            [body = std::move(answer.body), cut = answer.cutAfter, port = port,
             peer = request.remote_port](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                if (offset >= cut) {
                    ShutDownConnections(port, peer);
                    return false;
                }
                sink.write(body.data() + offset, std::min(length, cut - offset));
                return true;
            });
    }

    // True when the whole time passed, false as soon as the server is stopping. New requests wake
    // the waiter as well, and the predicate sends it back to sleep.
    bool Sleep(std::chrono::milliseconds duration) const
    {
        std::unique_lock lock(mutex);
        return !changed.wait_for(lock, duration, [this] { return stopping; });
    }
};

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Handler{}, Options{}) {}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : LoopbackHttpServer(std::move(handler), Options{}) {}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, Options options) : impl(std::make_unique<Impl>())
{
    impl->handler = std::move(handler);
    impl->tls = options.tls;
    impl->server = options.tls ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    auto& server = *impl->server;
    // A few threads are plenty for a test, and start quickly; each kept-alive connection holds one.
    server.new_task_queue = [] { return new httplib::ThreadPool(8); };
    // Small answers go out at once rather than waiting on the acknowledgement of the headers.
    server.set_tcp_nodelay(true);
    // A maximum of 1 closes each connection after its first answer, which is how keep-alive is
    // turned off.
    server.set_keep_alive_max_count(options.keepAlive ? std::size_t{1000000} : 1);
    // The raw pointer stays good because Impl lives on the heap and Stop joins the server's
    // threads before it is freed.
    auto serve = [state = impl.get()](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    server.Get(".*", serve);
    server.Post(".*", serve);
    server.Put(".*", serve);
    server.Delete(".*", serve);
    server.Patch(".*", serve);
    server.Options(".*", serve);

    // Binding happens here rather than on the thread, so the port is known when the constructor
    // returns, and a failure can throw while there is no thread to join.
    impl->port = server.bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) throw std::runtime_error("The loopback server could not bind a port");
    // The flag is set however listening ends, so a listen that fails at once does not leave the
    // constructor waiting forever.
    impl->thread = std::thread([state = impl.get()] {
        state->server->listen_after_bind();
        state->listenEnded = true;
    });
    // Until it runs, a stop would not reach it. Connections that come before are queued by the system.
    while (!server.is_running() && !impl->listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl->running = true;
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    Stop();
}

// Later calls do nothing, so the destructor may follow an explicit Stop. It waits for the server's
// threads, so it must not be called from a handler, and a handler that blocks in something other
// than Sleep holds it up.
void LoopbackHttpServer::Stop()
{
    if (!impl->running) return;
    impl->running = false;
    {
        std::lock_guard lock(impl->mutex);
        // Set under the mutex, so a thread in Sleep cannot check the flag, miss the notification
        // and wait out its full delay. This comes before the server's stop because delayed answers
        // occupy the threads it has to finish.
        impl->stopping = true;
    }
    impl->changed.notify_all();
    impl->server->stop();
    // A connection waiting for its next request would hold its thread, and the join, for seconds; one taken
    // just before the stop may show up late, so this goes on until the server's threads are done.
    while (!impl->listenEnded) {
        // Without a peer port, every accepted connection is shut down.
        ShutDownConnections(impl->port, std::nullopt);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    impl->thread.join();
}

bool LoopbackHttpServer::IsRunning() const
{
    return impl->running;
}

int LoopbackHttpServer::Port() const
{
    return impl->port;
}

std::string LoopbackHttpServer::BaseUrl() const
{
    return (impl->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(impl->port);
}

// The argument is appended as it stands, so it should begin with "/", as in "/a?b=1".
std::string LoopbackHttpServer::Url(std::string_view pathAndQuery) const
{
    return BaseUrl() + std::string(pathAndQuery);
}

// Applies to requests that arrive from now on; one already being answered keeps the handler it
// copied.
void LoopbackHttpServer::SetHandler(Handler handler)
{
    std::lock_guard lock(impl->mutex);
    impl->handler = std::move(handler);
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(impl->mutex);
    return impl->requests;
}

std::size_t LoopbackHttpServer::RequestCount() const
{
    std::lock_guard lock(impl->mutex);
    return impl->requests.size();
}

// The count is of all requests since the server was made, not since this call: with 2 recorded,
// asking for 3 waits for one more. Stopping the server does not end the wait early.
bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, limit, [&] { return impl->requests.size() >= count; });
}

// Lets a handler wait in a way that Stop can interrupt; false means the server is stopping.
bool LoopbackHttpServer::Sleep(std::chrono::milliseconds duration) const
{
    return impl->Sleep(duration);
}

// Finds a port that refuses connections: the system picks a free one for port 0, getsockname reads
// which, and the socket is closed without ever listening. The port is not reserved, so it stays
// closed only until something else binds it.
int ClosedLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("No socket for a closed port");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // Closed before the result is checked, so a failed bind does not leak the descriptor.
    close(fd);
    if (!bound) throw std::runtime_error("No port for a closed port");
    return ntohs(address.sin_port);
}

} // namespace TestSupport
