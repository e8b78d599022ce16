#include "LdMessageBox.h"

#include <cstdio>

void LdMessageBox(const char* text, LdMessageIcon icon)
{
    std::fprintf(stderr, "%s: %s\n", icon == LdMessageIcon::Stop ? "Error" : "Warning", text);
}
