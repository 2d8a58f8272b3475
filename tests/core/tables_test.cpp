/*
 * Checks the lookups into the game's fixed tables: texts, titles, places, music, items and spells.
 * Many cases sit just on either side of a boundary, so a shifted row or a range that ends one too
 * early shows at once. Lookups that depend on language or progress read both from a Store, which
 * their tests make anew and change through key::, while the others are asked with plain numbers.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/items.h"
#include "core/keys.h"
#include "core/places.h"
#include "core/spells.h"
#include "core/texts.h"

namespace tarnwick {
namespace {

TEST(Texts, FollowTheLanguageAndAreEmptyWithoutAnEntry) {
  Store store;
  // A store in which no language was set reads as Japanese.
  EXPECT_EQ(catalogue_text(3).in(store), "ディケム");
  store.set(key::english, 1);
  EXPECT_EQ(catalogue_text(3).in(store), "Dichem");
  // Numbers without an entry, negative ones and zero included, give an empty string rather than an
  // error.
  for (const int number : {-1, 0, 6, 425, 616}) EXPECT_EQ(catalogue_text(number).in(store), "");
}

TEST(Texts, KeepTheirSpacesQuotesAndLineBreaks) {
  // The two spaces before the line break belong to the text, so a table must not be trimmed when
  // it is edited.
  EXPECT_EQ(catalogue_text(400).japanese, "いらっしゃいませ。  \n旅籠へようこそ。");
  EXPECT_EQ(catalogue_text(411).english, "This table is for \"Hit & Brow\".\nDo you play games?");
  EXPECT_EQ(find_item(132).name.english, "Rod of Sage ");
  Store store;
  // A language beyond the two reads as the nearer one.
  for (const auto& [english, shown] : {std::pair{0, "１０９０G"}, {1, "1090G"}, {2, "1090G"}}) {
    store.set(key::english, english);
    // In Japanese the digits turn full-width while the G stays as it is.
    EXPECT_EQ(intoochange(store, "1090G"), shown) << english;
  }
}

TEST(Texts, TitlesChangeWithTheStoryInJapaneseAndWithTheClassInEnglish) {
  Store store;
  store.set(key::story_flg, 28);
  EXPECT_EQ(character_title(store, Character::kDichem), "旅の少年");
  store.set(key::story_flg, 29);
  EXPECT_EQ(character_title(store, Character::kDichem), "精霊族の王子");
  EXPECT_EQ(character_title(store, Character::kRavin), "ケルプモアの少女");
  store.set(key::english, 1);
  // The story still stands at 29 here, so the jobchange flag alone turns this title into the next
  // one.
  EXPECT_EQ(character_title(store, Character::kDichem), "Brother of Grand Sorcerer");
  store.set(key::jobchange(Character::kDichem), true);
  EXPECT_EQ(character_title(store, Character::kDichem), "Grand Sorcerer");
}

TEST(Places, NamesAndHints) {
  EXPECT_EQ(place_name(4, 8).english, "Castle Town");
  // The sub map decides within one map: 8 of map 4 is the town, 1 the castle.
  EXPECT_EQ(place_name(4, 1).english, "Kelpmoor Castle");
  EXPECT_EQ(place_name(450, 1).english, "Field");
  EXPECT_EQ(place_name(451, 1).english, "");
  EXPECT_EQ(next_destination(43, 8).english, "Castle Town");
  EXPECT_EQ(next_destination(70, 1).japanese, "長面村のダヴィヴの家へ戻る");
  EXPECT_EQ(next_destination(97, 1).english, "");
  EXPECT_EQ(next_destination(98, 1).japanese, "story98");
}

TEST(Places, TheFirstMatchingRuleChoosesTheMusic) {
  // A row holds map, sub map, story and expected music. Neighbouring rows differ in one number to
  // pin down a rule: map 1 changes its music between story 46 and 47, and at story 84 map 19 is
  // silent on sub map 1 but not on 51.
  const std::tuple<int, int, int, const char*> cases[] = {
      {1, 1, 14, "bgm_f07.mp3"},   {1, 1, 46, "bgm_f04.mp3"},   {1, 1, 47, "bgm_f05.mp3"},
      {19, 1, 84, kSilence},       {19, 1, 86, "bgm_f04.mp3"},  {19, 51, 84, "bgm_f08.mp3"},
      {120, 4, 0, "bgm_d01.mp3"},  {120, 9, 0, "bgm_f08.mp3"},  {120, 7, 0, "bgm_d02.mp3"},
      {401, 1, 45, "bgm_f02.mp3"}, {401, 1, 46, "bgm_f01.mp3"}, {425, 1, 1, "bgm_f03.mp3"},
      {450, 1, 1, kSilence},       {2, 1, 1, kSilence},
  };
  for (const auto& [map, sub_map, story, music] : cases) {
    EXPECT_EQ(map_music(map, sub_map, story), music) << map << "/" << sub_map << " at " << story;
  }
}

TEST(Items, KindsEndAtTheirHundreds) {
  EXPECT_EQ(item_kind(99), ItemKind::kConsumable);
  EXPECT_EQ(item_kind(599), ItemKind::kAccessory);
  EXPECT_EQ(item_kind(749), ItemKind::kQuestItem);
  // Quest and key items part in the middle of a hundred, between 749 and 750.
  EXPECT_EQ(item_kind(750), ItemKind::kKeyItem);
  EXPECT_TRUE(goes_in_bag(527));
  EXPECT_FALSE(goes_in_bag(601));
}

TEST(Items, EquipmentIsJoinedToItsItem) {
  EXPECT_EQ(find_item(110).buy, 1600);
  EXPECT_EQ(find_item(110).element, Element::kThunder);
  EXPECT_EQ(find_item(22).element, Element::kNone);
  EXPECT_TRUE(soubi_check(Character::kKaito, 143));
  EXPECT_FALSE(soubi_check(Character::kPino, 143));
  EXPECT_FALSE(soubi_check(Character::kPino, 1));
  EXPECT_EQ(find_spell(11).mp, 75);
}

TEST(Items, StrengthLabels) {
  // A row holds the item, its English label and its Japanese one. Items 509 and 527 show that the
  // hundred alone does not decide the prefix, and 522 that a label may exist in Japanese only.
  const std::tuple<int, const char*, const char*> cases[] = {
      {105, "AT：8", "攻撃：8"},
      {412, "DF：25", "防御：25"},
      {509, "SP：10", "早さ：10"},
      {527, "HP：30", "HP：30"},
      {522, "", "早さ：２倍"},
      {503, "", ""},
      {1, "", ""},
      {601, "", ""},
  };
  for (const auto& [item, english, japanese] : cases) {
    EXPECT_EQ(Get_Soubi_St(item).english, english) << item;
    EXPECT_EQ(Get_Soubi_St(item).japanese, japanese) << item;
  }
}

}  // namespace
}  // namespace tarnwick
