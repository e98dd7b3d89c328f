#pragma once

// A typed character or, for an extended key, its scan-code character.
struct Key {
    char32_t character = 0;
    bool extended = false;
};

inline constexpr char32_t KEY_BACKSPACE = 8;
inline constexpr char32_t KEY_TAB = 9;
inline constexpr char32_t KEY_ENTER = 13;
inline constexpr char32_t KEY_ESCAPE = 27;
inline constexpr char32_t KEY_SPACE = ' ';

// Scan-code characters. Outside line input, the typed letter acts as the key.
inline constexpr char32_t KEY_HOME = 'G';
inline constexpr char32_t KEY_UP = 'H';
inline constexpr char32_t KEY_PAGE_UP = 'I';
inline constexpr char32_t KEY_LEFT = 'K';
inline constexpr char32_t KEY_RIGHT = 'M';
inline constexpr char32_t KEY_END = 'O';
inline constexpr char32_t KEY_DOWN = 'P';
inline constexpr char32_t KEY_PAGE_DOWN = 'Q';
inline constexpr char32_t KEY_INSERT = 'R';
inline constexpr char32_t KEY_DELETE = 'S';
inline constexpr char32_t KEY_CTRL_LEFT = 's';
inline constexpr char32_t KEY_CTRL_RIGHT = 't';
inline constexpr char32_t KEY_CTRL_UP = 0x8D;
inline constexpr char32_t KEY_CTRL_DOWN = 0x91;
