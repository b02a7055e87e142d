// A value or the reason there is none: what a function that can fail returns, instead of a bool
// and a text written through a parameter.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace ravune {

// The reason of a failure, wrapped so that a Result of two like types knows which one it holds.
template <typename E>
struct Failure {
    E reason;
};

template <typename E>
Failure(E) -> Failure<E>;

// Holds a T or an E. value() and error() may be called only on the one it holds.
template <typename T, typename E>
class Result {
public:
    Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Result(Failure<F> failure) : held_(std::in_place_index<1>, E(std::move(failure.reason))) {}

    bool ok() const { return held_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const {
        assert(ok());
        return std::get<0>(held_);
    }
    T& value() {
        assert(ok());
        return std::get<0>(held_);
    }
    const E& error() const {
        assert(!ok());
        return std::get<1>(held_);
    }
    E& error() {
        assert(!ok());
        return std::get<1>(held_);
    }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, E> held_;
};

}  // namespace ravune
