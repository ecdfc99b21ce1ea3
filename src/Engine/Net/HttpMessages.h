#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Put, Post };

// Header lines in the order they are sent or came; names compare without regard to case.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name, if there is one.
std::optional<std::string_view> FindHeader(const HttpHeaders& headers, std::string_view name);

// One exchange as the caller describes it. Nothing is added to it: the client sends the caller's headers and
// only what HTTP cannot do without (Host, and Content-Length for a body).
struct HttpRequest {
    // Enough for a slow mobile link to move a battle dump; callers with a tighter need set their own.
    static constexpr std::chrono::milliseconds DefaultTimeout = std::chrono::seconds(30);
    // An answer larger than this is cut off and reported as a failed exchange rather than held in memory.
    static constexpr std::size_t DefaultMaxResponseBytes = std::size_t{64} << 20;

    HttpMethod method = HttpMethod::Get;
    // http or https only.
    std::string url;
    HttpHeaders headers;
    // Bytes sent as they are; a GET has none.
    std::string body;
    // For the whole exchange: resolving, connecting, sending and receiving. Must be positive.
    std::chrono::milliseconds timeout = DefaultTimeout;
    std::size_t maxResponseBytes = DefaultMaxResponseBytes;
};

enum class HttpResult {
    // A whole answer came with a status below 400 (a redirect is an answer: it is not followed).
    Success,
    // A whole answer came with a status of 400 or above.
    ProtocolError,
    // No whole answer came: refused, unreachable, timed out, closed before or during the answer, TLS failed.
    ConnectionError,
    // The caller's token was cancelled before the answer came.
    Canceled,
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    // The answer's status; 0 when no whole answer came (connection error or cancelled).
    std::int64_t responseCode = 0;
    // Empty on success; the status line for a protocol error ("HTTP/1.1 404 Not Found"); what went wrong
    // for a connection error or a cancellation.
    std::string error;
    // The answer's bytes; empty when no whole answer came (a body cut short is not kept).
    std::string body;
    // The answer's header lines, without the status line; empty when no whole answer came.
    HttpHeaders headers;

    bool IsSuccess() const { return result == HttpResult::Success; }
    // No answer to look at: the exchange failed or was cancelled.
    bool IsNetworkError() const { return result == HttpResult::ConnectionError || result == HttpResult::Canceled; }
    bool IsHttpError() const { return result == HttpResult::ProtocolError; }
    bool IsCanceled() const { return result == HttpResult::Canceled; }
    // A whole answer with a 2xx status.
    bool IsSuccessStatusCode() const
    {
        return result == HttpResult::Success && responseCode >= 200 && responseCode <= 299;
    }
    std::optional<std::string_view> Header(std::string_view name) const { return FindHeader(headers, name); }
};

// Percent-encodes a value for a query or a path segment: every byte outside the unreserved characters
// (letters, digits, "-", ".", "_", "~") becomes "%" and two upper-case hex digits, so a value can never
// end or extend the query it is put into. A text of unreserved characters comes back unchanged.
std::string PercentEncode(std::string_view value);

} // namespace Engine
