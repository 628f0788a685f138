// Kept so the engine library always has at least one translation unit.
namespace eng {
const char* engineName() { return "vorna engine"; }
}  // namespace eng
