// The same random numbers on every run and every platform: a 64-bit linear
// congruential generator, read from its upper bits.
#pragma once

#include <cstdint>
#include <initializer_list>

class SeededGenerator
{
public:
    // Between() takes its values in this many equal steps.
    SeededGenerator(uint64_t seed, uint64_t betweenSteps) : state_(seed), steps_(betweenSteps) {}
    uint64_t Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return state_ >> 33;
    }
    // 0 .. n - 1, of n's own type.
    template <typename N> N Below(N n) { return static_cast<N>(Next() % static_cast<uint64_t>(n)); }
    double Between(double a, double b)
    {
        return a + (b - a) * (Next() % (steps_ + 1)) / static_cast<double>(steps_);
    }
    template <typename T> T Pick(std::initializer_list<T> values)
    {
        return *(values.begin() + Below(values.size()));
    }

private:
    uint64_t state_;
    uint64_t steps_;
};
