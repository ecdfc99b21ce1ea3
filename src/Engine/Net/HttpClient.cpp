#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

namespace {

constexpr const char* canceledText = "The operation was canceled.";
constexpr const char* closedText = "The HTTP client is closed.";

void InitializeCurl()
{
    // libcurl's own process-wide set-up, once; safe to race from here on (libcurl 7.84 and later).
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized != CURLE_OK) throw std::runtime_error("libcurl could not be initialised");
}

HttpResponse Failure(HttpResult result, std::string error)
{
    HttpResponse response;
    response.result = result;
    response.error = std::move(error);
    return response;
}

HttpRequest MakeRequest(HttpMethod method, std::string url, std::string body, HttpHeaders headers,
                        std::chrono::milliseconds timeout)
{
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeout = timeout;
    return request;
}

bool IsTokenCharacter(char c)
{
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

void Validate(const HttpRequest& request)
{
    if (request.timeout.count() <= 0) throw std::invalid_argument("An HTTP exchange needs a positive time-out");
    if (request.method == HttpMethod::Get && !request.body.empty())
        throw std::invalid_argument("An HTTP GET carries no body");
    for (const auto& [name, value] : request.headers) {
        if (name.empty()) throw std::invalid_argument("An HTTP header needs a name");
        for (char c : name)
            if (!IsTokenCharacter(c)) throw std::invalid_argument("An HTTP header name holds a character it cannot");
        // A line break would end the header and start another one (or the body) of the caller's making.
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw std::invalid_argument("An HTTP header value cannot hold a line break");
    }
}

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

std::optional<std::string_view> FindHeader(const HttpHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return std::string_view(value);
    return std::nullopt;
}

std::string PercentEncode(std::string_view value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

namespace Detail {

// One exchange on the wire: the easy handle and everything it reads from or writes into, which must stay
// where they are while libcurl works on them. Made on the caller's thread, then owned by the worker.
struct HttpTransfer {
    std::uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    HttpHeaders headers;
    std::string body;
    bool tooLarge = false;
    int sends = 0;
    bool resendStopped = false;

    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer()
    {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        const std::size_t length = size * count;
        if (transfer.body.size() + length > transfer.request.maxResponseBytes) {
            transfer.tooLarge = true;
            return 0; // anything but `length` ends the exchange with a write error
        }
        transfer.body.append(data, length);
        return length;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        const std::size_t length = size * count;
        std::string_view line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            // A new status line: an interim answer (100 Continue) came before, and its headers are not the
            // answer's.
            transfer.statusLine = line;
            transfer.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            transfer.headers.emplace_back(std::string(TrimSpaces(line.substr(0, colon))),
                                          std::string(TrimSpaces(line.substr(colon + 1))));
        }
        return length;
    }

    // libcurl sends a request again, on a new connection, when a kept-alive one closes without a byte of
    // answer. The server may have acted on the first one, so a body-carrying exchange goes out once only:
    // its second send is stopped and it fails as a connection closed without an answer.
    static int OnBeforeSend(void* self, char*, char*, int, int)
    {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        if (++transfer.sends > 1 && transfer.request.method != HttpMethod::Get) {
            transfer.resendStopped = true;
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    bool HasHeader(std::string_view name) const { return FindHeader(request.headers, name).has_value(); }

    void Append(const std::string& line)
    {
        curl_slist* grown = curl_slist_append(headerList, line.c_str());
        if (!grown) throw std::bad_alloc();
        headerList = grown;
    }

    // False when libcurl cannot take the exchange at all (out of memory).
    bool Prepare()
    {
        easy = curl_easy_init();
        if (!easy) return false;
        for (const auto& [name, value] : request.headers)
            Append(value.empty() ? name + ";" : name + ": " + value); // "Name;" is how libcurl sends an empty value
        // libcurl adds these on its own; an empty "Name:" keeps each off the wire unless the caller sent it.
        // "Expect: 100-continue" in particular makes a body over 1 KiB wait for a go-ahead some servers never
        // give.
        for (const char* own : {"Expect", "Accept", "Content-Type"})
            if (!HasHeader(own)) Append(std::string(own) + ":");

        bool ok = true;
        auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(easy, CURLOPT_PRIVATE, this));
        set(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
        set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
        set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
        set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count())));
        set(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count())));
        set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText));
        set(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList));
        set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody));
        set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, this));
        set(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader));
        set(curl_easy_setopt(easy, CURLOPT_HEADERDATA, this));
        set(curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::OnBeforeSend));
        set(curl_easy_setopt(easy, CURLOPT_PREREQDATA, this));
        if (request.method == HttpMethod::Get) {
            set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
        } else {
            // The body goes out from memory with its length, never chunked, whatever the method.
            set(curl_easy_setopt(easy, CURLOPT_POST, 1L));
            set(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
            set(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data()));
            if (request.method == HttpMethod::Put) set(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"));
        }
        return ok;
    }

    HttpResponse Finish(CURLcode code)
    {
        if (code != CURLE_OK) {
            if (resendStopped)
                return Failure(HttpResult::ConnectionError,
                               "The connection closed before an answer came; the request was not sent again");
            if (tooLarge)
                return Failure(HttpResult::ConnectionError,
                               "The answer is larger than " + std::to_string(request.maxResponseBytes) + " bytes");
            return Failure(HttpResult::ConnectionError, errorText[0] ? errorText : curl_easy_strerror(code));
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response;
        response.responseCode = status;
        if (status >= 400) {
            response.result = HttpResult::ProtocolError;
            response.error = statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine;
        } else {
            response.result = HttpResult::Success;
        }
        response.body = std::move(body);
        response.headers = std::move(headers);
        return response;
    }
};

// The thread that runs libcurl's multi interface. The caller's thread hands it new transfers and ids to
// abandon; it hands back results. Only the worker touches the multi handle and the transfers it holds.
class HttpWorker {
public:
    struct Result {
        std::uint64_t id;
        HttpResponse response;
    };

    HttpWorker()
    {
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("libcurl could not make a multi handle");
        thread = std::thread([this] { Run(); });
    }
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker() { Stop(); }

    void Submit(std::unique_ptr<HttpTransfer> transfer)
    {
        {
            std::lock_guard lock(mutex);
            submitted.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi);
    }

    void Abandon(std::uint64_t id)
    {
        {
            std::lock_guard lock(mutex);
            abandoned.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    std::vector<Result> TakeResults()
    {
        std::lock_guard lock(mutex);
        return std::exchange(results, {});
    }

    bool WaitForResults(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(mutex);
        return resultsReady.wait_for(lock, limit, [this] { return !results.empty(); });
    }

    // Joins the thread and tears down every transfer, on the wire or still waiting to go. Idempotent.
    void Stop()
    {
        if (!multi) return;
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        if (thread.joinable()) thread.join();
        submitted.clear();
        results.clear();
        curl_multi_cleanup(multi);
        multi = nullptr;
    }

private:
    void Run()
    {
        std::vector<std::unique_ptr<HttpTransfer>> adds;
        std::vector<std::uint64_t> drops;
        std::vector<Result> done;
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                adds.swap(submitted);
                drops.swap(abandoned);
            }
            for (auto& transfer : adds) {
                const std::uint64_t id = transfer->id;
                if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                    done.push_back({id, Failure(HttpResult::ConnectionError, "The exchange could not be started")});
                    continue;
                }
                active.emplace(id, std::move(transfer));
            }
            adds.clear();
            for (const std::uint64_t id : drops) {
                if (auto it = active.find(id); it != active.end()) {
                    curl_multi_remove_handle(multi, it->second->easy);
                    active.erase(it);
                }
            }
            drops.clear();

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                // Both read before the handle leaves the multi: the message dies with it.
                CURL* easy = message->easy_handle;
                const CURLcode code = message->data.result;
                HttpTransfer* transfer = nullptr;
                curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
                curl_multi_remove_handle(multi, easy);
                done.push_back({transfer->id, transfer->Finish(code)});
                active.erase(transfer->id);
            }
            if (!done.empty()) {
                {
                    std::lock_guard lock(mutex);
                    for (auto& result : done) results.push_back(std::move(result));
                }
                done.clear();
                resultsReady.notify_all();
            }
            // Sleeps until a socket is ready, libcurl's next time-out, or a wake-up from the caller's side.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, transfer] : active) curl_multi_remove_handle(multi, transfer->easy);
        active.clear();
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::condition_variable resultsReady;
    std::vector<std::unique_ptr<HttpTransfer>> submitted;
    std::vector<std::uint64_t> abandoned;
    std::vector<Result> results;
    bool stopping = false;
    // The worker's own.
    std::unordered_map<std::uint64_t, std::unique_ptr<HttpTransfer>> active;
    std::thread thread;
};

} // namespace Detail

HttpClient::HttpClient()
{
    InitializeCurl();
    worker = std::make_unique<Detail::HttpWorker>();
}

HttpClient::~HttpClient()
{
    Close();
}

HttpClient& HttpClient::Main()
{
    return Runtime::Active().Http();
}

Task<HttpResponse> HttpClient::Completed(HttpResponse response)
{
    return Task<HttpResponse>::FromResult(std::move(response));
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token)
{
    Validate(request);
    if (closed) return Completed(Failure(HttpResult::ConnectionError, closedText));
    if (token.IsCancellationRequested()) return Completed(Failure(HttpResult::Canceled, canceledText));

    const std::uint64_t id = nextId++;
    auto transfer = std::make_unique<Detail::HttpTransfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    if (!transfer->Prepare())
        return Completed(Failure(HttpResult::ConnectionError, "The exchange could not be prepared"));

    auto state = Detail::MakeTaskState<HttpResponse>();
    Pending& entry = pending[id];
    entry.state = state;
    worker->Submit(std::move(transfer));
    if (token.CanBeCanceled()) entry.registration = token.Register([this, id] { Cancel(id); });
    return Task<HttpResponse>(std::move(state));
}

Task<HttpResponse> HttpClient::Get(std::string url, HttpHeaders headers, std::chrono::milliseconds timeout,
                                   CancellationToken token)
{
    return Send(MakeRequest(HttpMethod::Get, std::move(url), {}, std::move(headers), timeout), std::move(token));
}

Task<HttpResponse> HttpClient::Put(std::string url, std::string body, HttpHeaders headers,
                                   std::chrono::milliseconds timeout, CancellationToken token)
{
    return Send(MakeRequest(HttpMethod::Put, std::move(url), std::move(body), std::move(headers), timeout),
                std::move(token));
}

Task<HttpResponse> HttpClient::Post(std::string url, std::string body, HttpHeaders headers,
                                    std::chrono::milliseconds timeout, CancellationToken token)
{
    return Send(MakeRequest(HttpMethod::Post, std::move(url), std::move(body), std::move(headers), timeout),
                std::move(token));
}

void HttpClient::Cancel(std::uint64_t id)
{
    auto it = pending.find(id);
    if (it == pending.end()) return;
    Pending entry = std::move(it->second);
    pending.erase(it);
    worker->Abandon(id);
    entry.state->SetValue(Failure(HttpResult::Canceled, canceledText));
    entry.state->CompleteAndResume();
}

std::size_t HttpClient::Pump()
{
    if (closed) return 0;
    std::vector<Detail::HttpWorker::Result> results = worker->TakeResults();
    std::size_t completed = 0;
    for (auto& result : results) {
        // Code resumed here may close the client (its runtime ending): the rest is then thrown away.
        if (closed) break;
        auto it = pending.find(result.id);
        if (it == pending.end()) continue; // cancelled after the worker had finished it
        Pending entry = std::move(it->second);
        pending.erase(it);
        entry.registration.Dispose();
        entry.state->SetValue(std::move(result.response));
        ++completed;
        // One awaiting coroutine of another kind than Task may let an exception out; the others still
        // hear of their answers.
        try {
            entry.state->CompleteAndResume();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    return completed;
}

bool HttpClient::WaitForResults(std::chrono::milliseconds limit)
{
    if (closed) return false;
    return worker->WaitForResults(limit);
}

void HttpClient::Close()
{
    if (closed) return;
    closed = true;
    worker->Stop();
    std::unordered_map<std::uint64_t, Pending> dropped = std::exchange(pending, {});
    for (auto& [id, entry] : dropped) entry.registration.Dispose();
    for (auto& [id, entry] : dropped) entry.state->DropWaiters();
}

} // namespace Engine
