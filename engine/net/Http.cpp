#include "engine/net/Http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/Director.h"

namespace tide7::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr int kIdleWaitMs = 60'000;
// Each transfer holds a socket. However many are asked for, so many at most are under way and the others wait their
// turn, so that the process keeps descriptors for its files, its save and its own threads.
constexpr std::size_t kMaxTransfersAtOnce = 16;

// One request on its way.
class Transfer {
public:
    explicit Transfer(const Request& request) : maxBodyBytes_(request.maxBodyBytes) {
        response_.tag = request.tag;
        for (const std::string& header : request.headers) headers_ = curl_slist_append(headers_, header.c_str());
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // A redirect is an answer like any other: followed, it would carry the body to whatever host it names.
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
        set(CURLOPT_TIMEOUT, static_cast<long>(request.readTimeoutSeconds));
        set(CURLOPT_NOSIGNAL, 1L);
        // A name lookup that has timed out is abandoned, or it would hold up the other transfers.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        if (request.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
        if (request.method == Request::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }
    ~Transfer() {
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_; }
    std::future<Response> answer() { return promise_.get_future(); }

    void finish(CURLcode result) {
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response_.status);
        response_.succeeded = result == CURLE_OK && response_.status / 100 == 2;
        if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
        } else if (!response_.succeeded) {
            response_.error = "HTTP status " + std::to_string(response_.status);
        }
        promise_.set_value(std::move(response_));
    }

private:
    static std::size_t receive(char* bytes, std::size_t /*unit*/, std::size_t count, void* destination) {
        auto& transfer = *static_cast<Transfer*>(destination);
        std::string& body = transfer.response_.body;
        if (count > transfer.maxBodyBytes_ - body.size()) {
            // What came so far is no answer.
            body = std::string();
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); }

    std::size_t maxBodyBytes_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    Response response_;
    std::promise<Response> promise_;
};

// The thread on which all transfers run side by side.
class Courier : public Singleton<Courier> {
public:
    Courier() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Connections kept for reuse count as well.
        curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(kMaxTransfersAtOnce));
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, static_cast<long>(kMaxTransfersAtOnce));
        // Exit waits for no transfer; it only keeps the thread out of the libraries that are being torn down.
        std::atexit([] { instance()->working_.lock(); });
        std::thread([this] { work(); }).detach();
    }

    std::future<Response> start(const Request& request) {
        auto transfer = std::make_unique<Transfer>(request);
        std::future<Response> answer = transfer->answer();
        const std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
        return answer;
    }

private:
    [[noreturn]] void work() {
        for (;;) {
            advanceTransfers();
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    std::vector<std::unique_ptr<Transfer>> takeInbox() {
        const std::lock_guard lock(inboxMutex_);
        return std::exchange(inbox_, {});
    }

    void advanceTransfers() {
        const std::lock_guard lock(working_);
        for (auto& transfer : takeInbox()) waiting_.push_back(std::move(transfer));
        startWaiting();
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* done = curl_multi_info_read(multi_, &count)) {
            const auto entry = running_.extract(done->easy_handle);
            entry.mapped()->finish(done->data.result);
            curl_multi_remove_handle(multi_, entry.key());
        }
        // The next poll returns at once for those that start now.
        startWaiting();
    }

    // In the order asked for. Their timeouts count from here.
    void startWaiting() {
        while (running_.size() < kMaxTransfersAtOnce && !waiting_.empty()) {
            std::unique_ptr<Transfer> transfer = std::move(waiting_.front());
            waiting_.pop_front();
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
                running_[handle] = std::move(transfer);
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex working_;
    std::mutex inboxMutex_;
    std::vector<std::unique_ptr<Transfer>> inbox_;
    // Only the courier's thread touches these.
    std::deque<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

// The main thread's side: who waits for which answer.
struct Mailbox : Singleton<Mailbox> {
    struct Pending {
        std::future<Response> answer;
        std::function<void(const Response&)> onReply;
    };

    Mailbox() {
        Director::instance()->addReplySource([this] { deliver(); });
    }

    void deliver() {
        // A callback may send again; that request belongs to the next step.
        for (Pending& entry : std::exchange(pending, {})) {
            if (entry.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                const Response response = entry.answer.get();
                if (entry.onReply) entry.onReply(response);
            } else {
                pending.push_back(std::move(entry));
            }
        }
    }

    std::vector<Pending> pending;
    std::function<void(const Request&)> listener;
    std::string awaitedPrefix;
};

std::future<Response> start(const Request& request) {
    if (const auto& listener = Mailbox::instance()->listener) listener(request);
    return Courier::instance()->start(request);
}

}  // namespace

void send(const Request& request, std::function<void(const Response&)> onReply) {
    Mailbox* mailbox = Mailbox::instance();
    const bool awaited = !mailbox->awaitedPrefix.empty() && request.url.starts_with(mailbox->awaitedPrefix);
    std::future<Response> answer = start(request);
    // One at a time, so that the server too sees the same order in every run.
    if (awaited) answer.wait();
    mailbox->pending.push_back({std::move(answer), std::move(onReply)});
}

Response fetch(const Request& request) {
    return start(request).get();
}

void setListener(std::function<void(const Request&)> listener) {
    Mailbox::instance()->listener = std::move(listener);
}

void awaitRepliesFrom(std::string urlPrefix) {
    Mailbox::instance()->awaitedPrefix = std::move(urlPrefix);
}

}  // namespace tide7::http
