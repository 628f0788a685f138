// Kept so the game library always has at least one translation unit.
namespace vorna {
const char* gameName() { return "vorna"; }
}  // namespace vorna
