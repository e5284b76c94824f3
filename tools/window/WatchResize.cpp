// watch-resize WINDOW WIDTHxHEIGHT: resizes an X window and watches what the screen shows in it, as often as it can
// grab it (every few milliseconds), until it has settled, then sorts every sample after the size changed by what a
// player saw:
//   old    the picture of the old size (the small picture when growing, a 2x crop when shrinking);
//   blank  a window, or the part of it that is new, of one colour (the colour is printed);
//   new    the picture of the new size.
// A sample is old or new by which of the two settled pictures, before and after, it is nearer to. A frame of the old
// size that is shown after the size changed, rather than kept from before, counts as a stale frame.
//
// It is a tool for watching the desktop window by hand, and ships with nothing. Build it with
//   g++ -std=c++20 -O2 WatchResize.cpp -lX11 -lXext
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGrid = 8;
constexpr auto kEvery = std::chrono::milliseconds(2);
constexpr auto kWatchFor = std::chrono::milliseconds(1200);
constexpr auto kSettle = std::chrono::milliseconds(1500);

struct Size {
    int width;
    int height;
};

// Every kGrid-th pixel of the area, row by row.
struct Sample {
    double milliseconds = 0;
    bool resized = false;
    std::vector<std::uint32_t> pixels;
};

class Grabber {
public:
    Grabber(Display* display, Size area) : display_(display), area_(area) {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                 nullptr, &shm_, area.width, area.height);
        shm_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~Grabber() {
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }

    std::vector<std::uint32_t> grab(int x, int y) {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, x, y, AllPlanes);
        std::vector<std::uint32_t> pixels;
        for (int row = 0; row < area_.height; row += kGrid) {
            for (int column = 0; column < area_.width; column += kGrid)
                pixels.push_back(XGetPixel(image_, column, row) & 0xffffff);
        }
        return pixels;
    }

private:
    Display* display_;
    Size area_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
};

Size sizeOf(Display* display, Window window) {
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

// The grid points of one part of the area: `inside` the old window's part, or outside it.
struct Part {
    std::vector<std::size_t> points;

    Part(Size area, Size old, bool inside) {
        std::size_t index = 0;
        for (int row = 0; row < area.height; row += kGrid) {
            for (int column = 0; column < area.width; column += kGrid, ++index) {
                if ((column < old.width && row < old.height) == inside) points.push_back(index);
            }
        }
    }

    double distance(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) const {
        double sum = 0;
        for (std::size_t point : points) sum += channelDistance(a[point], b[point]);
        return points.empty() ? 0 : sum / points.size();
    }

    // The colour of nearly all of it, or -1.
    long plainColour(const std::vector<std::uint32_t>& pixels) const {
        std::map<std::uint32_t, std::size_t> counts;
        for (std::size_t point : points) ++counts[pixels[point]];
        const auto most = std::ranges::max_element(counts, {}, &std::pair<const std::uint32_t, std::size_t>::second);
        return most != counts.end() && most->second * 100 >= points.size() * 95 ? long(most->first) : -1;
    }

    std::uint64_t hash(const std::vector<std::uint32_t>& pixels) const {
        std::uint64_t value = 1469598103934665603ull;
        for (std::size_t point : points) value = (value ^ pixels[point]) * 1099511628211ull;
        return value;
    }
};

// The grid points as a small picture, for a look at what a state was.
void writeShot(const std::string& name, Size area, const std::vector<std::uint32_t>& pixels) {
    FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return;
    std::fprintf(file, "P6 %d %d 255\n", (area.width + kGrid - 1) / kGrid, (area.height + kGrid - 1) / kGrid);
    for (std::uint32_t pixel : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    Size wanted{};
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &wanted.width, &wanted.height) != 2) {
        std::fprintf(stderr, "usage: watch-resize WINDOW WIDTHxHEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Size old = sizeOf(display, window);
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
    const Size area{std::max(old.width, wanted.width), std::max(old.height, wanted.height)};
    const bool growing = wanted.width * wanted.height > old.width * old.height;
    // Growing, the picture is told by the old window's part and the new part is looked at for blankness; shrinking,
    // the window holds only the part that the old window's top left kept.
    const Size kept = growing ? old : wanted;
    const Part inside(area, kept, true);
    const Part outside(area, kept, false);

    Grabber screen(display, area);
    const std::vector<std::uint32_t> before = screen.grab(left, top);

    const Clock::time_point start = Clock::now();
    XResizeWindow(display, window, wanted.width, wanted.height);
    XFlush(display);
    std::vector<Sample> samples;
    double resizedAt = -1;
    for (Clock::time_point next = start; Clock::now() - start < kWatchFor; next += kEvery) {
        std::this_thread::sleep_until(next);
        Sample sample;
        sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const Size now = sizeOf(display, window);
        sample.resized = now.width == wanted.width && now.height == wanted.height;
        if (sample.resized && resizedAt < 0) resizedAt = sample.milliseconds;
        sample.pixels = screen.grab(left, top);
        samples.push_back(std::move(sample));
    }
    std::this_thread::sleep_for(kSettle);
    const std::vector<std::uint32_t> after = screen.grab(left, top);

    int oldCount = 0, blankCount = 0, newCount = 0, staleFrames = 0;
    double firstNew = -1;
    // How often the picture changes at the new size, which bounds how soon the first frame can come.
    int newFrames = 0;
    std::uint64_t lastNew = 0;
    std::map<long, int> blankColours;
    // What the window showed last before its size changed: the server may keep it.
    std::uint64_t lastOld = inside.hash(before);
    std::string timeline;
    char previous = 0;
    for (const Sample& sample : samples) {
        if (!sample.resized) {
            lastOld = inside.hash(sample.pixels);
            continue;
        }
        const long plainInside = inside.plainColour(sample.pixels);
        const long plain = plainInside >= 0 || !growing ? plainInside : outside.plainColour(sample.pixels);
        const bool nearerOld = inside.distance(sample.pixels, before) < inside.distance(sample.pixels, after);
        char state = 'n';
        if (plainInside < 0 && nearerOld) {
            state = 'o';
            ++oldCount;
            const std::uint64_t frame = inside.hash(sample.pixels);
            if (frame != lastOld) ++staleFrames;
            lastOld = frame;
        } else if (plain >= 0) {
            state = 'b';
            ++blankCount;
            ++blankColours[plain];
        } else {
            ++newCount;
            if (firstNew < 0) firstNew = sample.milliseconds;
            const std::uint64_t frame = inside.hash(sample.pixels);
            newFrames += frame != lastNew;
            lastNew = frame;
        }
        if (state != previous) {
            if (const char* folder = std::getenv("WATCH_RESIZE_SHOTS"); folder && *folder) {
                const std::string name = std::string(folder) + "/" + (growing ? "grow-" : "shrink-") +
                                         std::to_string(int(sample.milliseconds)) + "-" + state + ".ppm";
                writeShot(name, area, sample.pixels);
            }
            char mark[32];
            std::snprintf(mark, sizeof mark, " %c@%.0f", state, sample.milliseconds);
            timeline += mark;
            previous = state;
        }
    }
    const double every = samples.size() > 1 ? samples.back().milliseconds / (samples.size() - 1) : 0;
    std::printf("%s %dx%d -> %dx%d, a sample every %.1f ms: resized at %.0f ms; old %d, blank %d",
                growing ? "grow" : "shrink", old.width, old.height, wanted.width, wanted.height, every, resizedAt,
                oldCount, blankCount);
    for (const auto& [colour, count] : blankColours) std::printf(" (#%06lx %d)", colour, count);
    const double newFor = samples.empty() || firstNew < 0 ? 0 : samples.back().milliseconds - firstNew;
    std::printf(", new %d samples; first new at %.0f ms, then a frame every %.0f ms; stale frames %d;%s\n", newCount,
                firstNew, newFrames > 1 ? newFor / (newFrames - 1) : 0.0, staleFrames, timeline.c_str());
    return 0;
}
