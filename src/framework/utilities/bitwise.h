#pragma once

#include "framework/prelude.h"

namespace OvridGame::Utilities {

/// Single bits of an int. An index outside 0 to 31 names no bit: it changes nothing and reads false.
class Bitwise : public Component {
public:
    static constexpr int SetBitValue(int index, int data) { return data | Bit(index); }
    static constexpr int ResetBitValue(int index, int data) { return data & ~Bit(index); }
    static constexpr bool GetBitValue(int index, int data) { return (data & Bit(index)) != 0; }

private:
    static constexpr int Bit(int index) {
        return index >= 0 && index < 32 ? static_cast<int>(1U << index) : 0;
    }
};

}  // namespace OvridGame::Utilities
