/*
 * Loads the battle's texts on the first call and shares that one table afterwards.
 */
#include "battle/rules/texts.h"

namespace tarnwick::battle {

const TextTable& text_table() {
  static const TextTable table("battle/texts.tsv");
  return table;
}

}  // namespace tarnwick::battle
