/*
 * Looks up dialog texts, leaving their placeholders unfilled for the caller.
 */
#include "data/VDialog.h"

#include "data/ScrambledTextFile.h"
#include "data/V.h"

std::string VDialog::GetDialog(int id) {
    return ScrambledTextFile{"default/5.bin", DialogPos, Count, V::decodes[5]}.Text(id);
}
