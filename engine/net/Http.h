#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Asynchronous HTTP: transfers run on another thread, and replies arrive at the start of a step. A few run at once;
// the others wait their turn in the order sent, and their timeouts count from their start.
namespace tide7::http {

struct Request {
    enum class Method { Get, Post };

    Method method = Method::Post;
    // http or https. A redirect is not followed; it fails as any status but 2xx does.
    std::string url;
    std::string body;
    // Each as "Name: value".
    std::vector<std::string> headers;
    // Comes back with the response.
    std::string tag;
    int connectTimeoutSeconds = 30;
    // For the whole transfer.
    int readTimeoutSeconds = 60;
    // A longer answer fails, refused by its declared length before it is read, or else as it arrives.
    std::size_t maxBodyBytes = 32 << 20;
};

struct Response {
    std::string tag;
    // The transfer ended and the status is 2xx.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

void send(const Request& request, std::function<void(const Response&)> onReply);
// Blocks until the answer is there.
Response fetch(const Request& request);

// Hears every request as it is sent.
void setListener(std::function<void(const Request&)> listener);
// Requests whose URL starts so are answered by the very next step, which makes a run repeatable. Empty: none.
void awaitRepliesFrom(std::string urlPrefix);

}  // namespace tide7::http
