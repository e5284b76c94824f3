/*
 * Runs the service desk behind an HTTP server on the loopback address. start() loads the data file
 * and the store before it takes a port, then listen() binds, creates the desk and starts the
 * listener thread. Worker threads hand each request to the desk, which does its own locking. The
 * destructor stops the server and joins the listener before the desk goes away.
 */
#include "hosts/services/Services.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hosts/services/ServiceDesk.h"
#include "util/JsonText.h"

namespace tide7 {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkers = 4;
// 1,048,576 bytes.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

class LoopbackServices final : public Services {
public:
    ~LoopbackServices() override {
        // There is no thread when binding failed.
        if (!listener_.joinable()) return;
        // A stop before the listener is up would be lost.
        while (!server_.is_running() && !listenerEnded_) std::this_thread::yield();
        server_.stop();
        listener_.join();
    }

    bool listen(std::unique_ptr<ServiceStore> store, JsonText data, Language language) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // Idle connections would hold up the exit.
        server_.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
        server_.set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);
        // The library's default would let another program share the port.
        server_.set_socket_options([](socket_t) {});
        // The port must be known before the desk is made, because the desk builds its links from
        // baseUrl().
        port_ = server_.bind_to_any_port(kLoopback);
        if (port_ < 0) return false;

        desk_ = std::make_unique<ServiceDesk>(std::move(store), std::move(data), language, baseUrl());
        // Every path goes to the desk, which answers unknown ones with its own 404.
        server_.Get(".*", [this](const auto& request, auto& response) { serve(request, "", response); });
        // Read by hand: the library would take a usage batch for a form, and refuse it as too long for one.
        server_.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            std::string body;
            // The true after the comma tells the library to go on reading.
            const auto append = [&](const char* bytes, std::size_t size) { return body.append(bytes, size), true; };
            // A multipart body is not read at all; like a failed read, it ends in status 400.
            if (!request.is_multipart_form_data() && read(append)) return serve(request, std::move(body), response);
            response.status = 400;
        });
        // Started last, when the desk and the handlers are in place. The thread keeps a pointer to
        // this object, which must therefore stay where it is until the join.
        listener_ = std::thread([this] {
            server_.listen_after_bind();
            // Without this flag, the destructor would wait forever for a server that had failed to
            // run.
            listenerEnded_ = true;
        });
        return true;
    }

    // Holds a real port only once listen() has succeeded.
    std::string baseUrl() const override { return format("http://%s:%d/", kLoopback, port_); }

private:
    void serve(const httplib::Request& request, std::string body, httplib::Response& response) {
        // The values fill the members of the desk's Request in their declared order.
        const auto reply = desk_->answer({request.method == "POST", request.path, request.params, std::move(body)});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    std::unique_ptr<ServiceDesk> desk_;
    httplib::Server server_;
    int port_ = -1;
    std::thread listener_;
    std::atomic<bool> listenerEnded_ = false;
};

}  // namespace

std::unique_ptr<Services> Services::start(const Options& options) {
    // A file that cannot be read counts as empty text, so it ends in the same message as a damaged
    // one.
    JsonText data = JsonText::parse(files::read(options.dataPath).value_or(""));
    if (!data.isObject()) {
        logError("the services' data file %s is missing or damaged", options.dataPath.c_str());
        return nullptr;
    }
    auto store = ServiceStore::open(options.storePath);
    if (!store) return nullptr;
    auto services = std::make_unique<LoopbackServices>();
    if (!services->listen(std::move(store), std::move(data), options.language)) {
        logError("the services found no free port on %s", kLoopback);
        return nullptr;
    }
    return services;
}

}  // namespace tide7
