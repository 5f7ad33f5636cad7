#pragma once

#include "engine/core/Task.h"

#include <string>

namespace Tovemark::Engine {

/// No answer came: no network, a refused connection, a bad certificate or a time-out.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpRequest {
    std::string method;
    std::string url;
    /// Without a content type there is no body.
    std::string contentType;
    std::string body;
    /// For the whole exchange, on the real clock even in a scripted run.
    double timeoutSeconds = 30;
};

/// HTTP and HTTPS requests, one connection each. Certificates are verified and redirects are not followed. The result
/// is the status code; the answer's body is dropped. Any thread.
class Http {
public:
    static bool IsSuccess(int status) { return status >= 200 && status < 300; }

    /// Runs on a thread of its own, so that a silent server holds up neither a frame nor the pool.
    static Task<int> SendAsync(HttpRequest request);
    /// Blocks. Throws HttpError.
    static int Send(const HttpRequest& request);

    /// Abandons the requests under way and joins their threads.
    static void Shutdown();
};

} // namespace Tovemark::Engine
