/*
 * Builds one experience row from its property-list entry, key by key.
 */
#include "catalogue/Experience.h"

Experience::Experience(const engine::Dictionary& entry)
    : level_(entry.intValue("level")),
      count_(entry.intValue("exp")),
      diamonds_(entry.intValue("diamonds")) {}
