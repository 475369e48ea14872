#pragma once

/// Made-up people, whose numbers are well formed.
struct TestIdentity {
    const char* name;
    const char* idNumber;
};

inline constexpr TestIdentity kTestAdult{"某一一", "910000199001010012"};
inline constexpr TestIdentity kTestMinor{"某一二", "910000201501010019"};
inline constexpr TestIdentity kTestSecondAdult{"某一三", "910000198505050021"};
