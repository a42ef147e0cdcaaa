/*
 * Replaces the program's global operator new and delete, so that memory taken through them is
 * added to a running total and its peak. The forms of new pass through plain or aligned into
 * counted, and the forms of delete end in uncounted. Both sides measure a block with
 * malloc_usable_size, so a freed block takes off what it put on. Direct calls to malloc are not
 * counted.
 */
#include "tests/memory/heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic, as threads may allocate at the same time; constant initialised, so ready for allocations
// made by other static initialisers.
std::atomic<size_t> in_use{0};
std::atomic<size_t> peak{0};

void* counted(void* p) {
    if (!p) {
        throw std::bad_alloc();
    }
    // fetch_add returns the total before the addition, so the size is added again to get the total
    // after it.
    size_t now = in_use.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    size_t highest = peak.load();
    // A failed exchange reloads highest, so the loop ends once this total is stored or another
    // thread has stored one as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (p) {
        // The size has to be read while the block is still allocated.
        in_use.fetch_sub(malloc_usable_size(p));
        std::free(p);
    }
}

void* plain(size_t size) {
    // malloc(0) may return null, which counted would take for a failure.
    return counted(std::malloc(size == 0 ? 1 : size));
}

void* aligned(size_t size, std::align_val_t alignment) {
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<size_t>(alignment), size == 0 ? 1 : size) != 0) {
        p = nullptr;
    }
    return counted(p);
}

// Every form of new goes through the same malloc, so every form of delete can free it.
template <typename Allocate>
void* or_null(Allocate allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace gleam::testing {

size_t heap_in_use() {
    return in_use.load();
}

size_t heap_peak_since_last() {
    // Holding 3 after a peak of 10, this returns 10 and the next call returns at least 3.
    return peak.exchange(in_use.load());
}

}  // namespace gleam::testing

void* operator new(size_t size) {
    return plain(size);
}
void* operator new[](size_t size) {
    return plain(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return aligned(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return aligned(size, alignment);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return or_null([size] { return plain(size); });
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return or_null([size] { return plain(size); });
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return or_null([=] { return aligned(size, alignment); });
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return or_null([=] { return aligned(size, alignment); });
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, size_t) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    uncounted(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    uncounted(p);
}
