#pragma once

/// What is drawn in front of what in a level: the smaller the depth, the nearer the player.
namespace grimbolt::depths {

inline constexpr int wall = 100;
inline constexpr int window = 95;
inline constexpr int strip = 90;
inline constexpr int tunnel = 85;
inline constexpr int tunnel_mouth = 84;
inline constexpr int tunnel_cover = 83;
inline constexpr int blood = 80;
inline constexpr int floor_hazard = 70;  ///< Traps and mines.
inline constexpr int lift_back = 60;
inline constexpr int fitting = 50;  ///< Doors and lamps.
inline constexpr int door_post = 49;
inline constexpr int lift = 40;
inline constexpr int enemy = 17;  ///< Off its lane; on it, from 1 to 33.
inline constexpr int hero = 16;
inline constexpr int lift_closing = 12;
inline constexpr int shot = 0;  ///< Shots and blasts.
inline constexpr int particles = -3;
inline constexpr int darkness = -10;
inline constexpr int hud_band = -19;
inline constexpr int hud = -20;
inline constexpr int pick_up = -30;
inline constexpr int end_panel = -40;
inline constexpr int end_button = -50;
inline constexpr int text = -60;

}  // namespace grimbolt::depths
