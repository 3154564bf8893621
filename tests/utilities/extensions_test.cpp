/*
 * Checks the helper functions for lists, arrays, sequences, numbers, enums, files and scene
 * objects. The pure helpers are called on plain vectors and values, while the file and scene tests
 * build on the world fixture and reach the device, scene, input and log through its runtime.
 * Helpers that edit in place are given copies of the table entries, so the tables stay constant.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "utilities/extensions/array_extensions.hpp"
#include "utilities/extensions/check_game_objects_preset_in_scene.hpp"
#include "utilities/extensions/detect_pressed_key_or_button.hpp"
#include "utilities/extensions/enum_util.hpp"
#include "utilities/extensions/file_io.hpp"
#include "utilities/extensions/float_extensions.hpp"
#include "utilities/extensions/game_object_extensions.hpp"
#include "utilities/extensions/ienumerable_extensions.hpp"
#include "utilities/extensions/list_extensions.hpp"
#include "world_fixture.hpp"

enum class Fruit { Apple, Pear, Plum };
// A specialisation must stand in a namespace that encloses its template, so it and the enum come
// before the unnamed namespace. The order of the array is the order in which the values are
// listed.
template <>
struct Pelinor::Utilities::Scripts::Enums::EnumValues<Fruit> {
  static constexpr std::array<Fruit, 3> values{Fruit::Apple, Fruit::Pear, Fruit::Plum};
};

namespace {

namespace Lists = Pelinor::Utilities::Extensions::ListExtensions;
namespace Arrays = Pelinor::Utilities::Extensions::ArrayExtensions;
using Pelinor::Utilities::Extensions::FloatExtensions::Between;
using Pelinor::Utilities::Extensions::IEnumerableExtensions::_Each;
using Pelinor::Utilities::Scripts::FileIO;

using V = std::vector<int>;

TEST(ListExtensions, RemoveNextAndPrevious) {
  struct Case {
    V list;
    int t;
    bool next;
    // A 0 means that nothing was removed. No list in the table holds a 0, so it cannot be mistaken
    // for a removed element.
    int returned;
    V after;
  };
  const Case cases[] = {
      {{1, 2, 3}, 2, false, 1, {2, 3}},                                            // t at 1: the element before goes
      {{1, 2, 3}, 1, false, 0, {1, 2, 3}},                                         // t first: nothing before it
      {{1, 2, 3}, 9, false, 0, {1, 2, 3}},                                         // absent
      {{1, 2}, 1, true, 2, {1}},                                                   // t at 0 of two: the last goes
      {{1, 2, 3}, 3, true, 0, {1, 2, 3}},                                          // t last: nothing after it
      {{1, 2, 3}, 9, true, 0, {1, 2, 3}},  {{4, 5, 4, 6}, 4, true, 5, {4, 4, 6}},  // the first occurrence counts
  };
  for (Case c : cases) {
    const int got = c.next ? Lists::RemoveNext(c.list, c.t) : Lists::RemovePrevious(c.list, c.t);
    EXPECT_EQ(got, c.returned);
    EXPECT_EQ(c.list, c.after);
  }
}

TEST(ListExtensions, FindRemoveJoinAndBulk) {
  V l{3, 1, 3};
  EXPECT_EQ(Lists::FindIndexOf(l, 3), 0);
  EXPECT_EQ(Lists::FindIndexOf(l, 7), -1);
  // Just one occurrence goes: of the two 3s, the one at the end stays.
  Lists::RemoveFirst(l, 3);
  EXPECT_EQ(l, (V{1, 3}));
  EXPECT_EQ(Lists::ToString(V{1, 2, 3}), "1, 2, 3");
  EXPECT_EQ(Lists::ToString(V{}), "");
  V empty;
  Lists::AddList(empty, V{1, 2});
  EXPECT_TRUE(empty.empty());  // only a list that holds something takes more
  V one{9};
  Lists::AddList(one, V{1, 2});
  EXPECT_EQ(one, (V{9, 1, 2}));
  // Values to remove need not be present: the 5 is passed over, while 1 and 9 go and leave 2.
  Lists::RemoveList(one, V{1, 5, 9});
  EXPECT_EQ(one, (V{2}));
  EXPECT_EQ(Lists::ToArray(one), one);
}

TEST(ListExtensions, ListAddedToOrRemovedFromItself) {
  // The second list is read as it was when the call began, also when it is the first list.
  struct Case {
    V list;
    bool add;
    V after;
  };
  // Reading the list while it shrinks would skip elements. With {1, 2, 2, 3}, removing index 0 and
  // then index 1 leaves {2, 3}, and index 2 is already past the end. Hence the expected result is
  // an empty list.
  const Case cases[] = {
      {{1, 2}, true, {1, 2, 1, 2}},
      {{1, 2, 2, 3}, false, {}},
      {{7}, false, {}},
  };
  for (Case c : cases) {
    if (c.add)
      Lists::AddList(c.list, c.list);
    else
      Lists::RemoveList(c.list, c.list);
    EXPECT_EQ(c.list, c.after);
  }
}

TEST(ArrayExtensions, AddToListReverse) {
  const V a{1, 2}, b{3};
  EXPECT_EQ(Arrays::Add(V{7, 7}, a, b), (V{1, 2, 3}));  // the receiver is not read
  EXPECT_EQ(Arrays::ToList(a), a);
  EXPECT_EQ(Arrays::Reverse(V{1, 2, 3}), (V{3, 2, 1}));
  EXPECT_EQ(Arrays::Reverse(V{}), V{});
}

TEST(SequenceAndNumberExtensions, EachWithIndexAndBetween) {
  std::vector<std::string> seen;
  _Each(V{5, 6}, [&](int v) { seen.push_back(std::to_string(v)); });
  // The number of parameters the callable takes decides whether it also receives the index, which
  // counts from 0.
  _Each(V{5, 6}, [&](int v, int i) { seen.push_back(std::to_string(v) + "@" + std::to_string(i)); });
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "6", "5@0", "6@1"}));
  // Counts the visits, to show that the third element is not reached after the second one throws.
  int calls = 0;
  EXPECT_THROW(_Each(V{1, 2, 3},
                     [&](int) {
                       if (++calls == 2) throw std::runtime_error("x");
                     }),
               std::runtime_error);
  EXPECT_EQ(calls, 2);  // the failure is passed on at once
  struct Case {
    float f, lo, hi;
    bool between;
  };
  // Both bounds are exclusive: 2 and 5 are not between 2 and 5, but 3 is.
  for (const Case c : {Case{2, 2, 5, false}, Case{3, 2, 5, true}, Case{5, 2, 5, false}, Case{1, 2, 5, false}})
    EXPECT_EQ(Between(c.f, c.lo, c.hi), c.between) << c.f;
}

TEST(EnumUtil, ListsDeclaredValuesInOrder) {
  EXPECT_EQ(Pelinor::Utilities::Scripts::Enums::EnumUtil::GetValues<Fruit>(),
            (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
}

// Gives each file test its own folder under the system's temporary directory, named after the
// running test so that two tests do not see each other's data. The folder becomes the device's
// data path, which is where FileIO looks, and it is deleted afterwards.
struct FileIOTest : pelinortest::WorldFixture {
  std::filesystem::path folder;
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("pelinor_fileio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that ended before TearDown may have left a file behind, and the first check in
    // WholeFileWriteReadAndReplace expects none.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    rt.device.persistentDataPath = folder.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(FileIOTest, WholeFileWriteReadAndReplace) {
  EXPECT_FALSE(FileIO::FileExists(rt.device));
  // Reading a file that does not exist gives an empty string, not an exception, so only FileExists
  // tells a missing file from an empty one.
  EXPECT_EQ(FileIO::ReadData(rt.device), "");
  EXPECT_EQ(FileIO::FilePath(rt.device), folder.string() + "/gameData.pel");
  ASSERT_TRUE(FileIO::WriteData(rt.device, "level=3\nname=Pel\n"));
  EXPECT_TRUE(FileIO::FileExists(rt.device));
  EXPECT_EQ(FileIO::ReadData(rt.device), "level=3\nname=Pel\n");
  // The second text is much shorter than the first, so any remainder of the old content would show
  // in the next read.
  ASSERT_TRUE(FileIO::WriteData(rt.device, "x"));
  EXPECT_EQ(FileIO::ReadData(rt.device), "x");
}

TEST_F(FileIOTest, UnwritableFolderReportsFailure) {
  // Neither of these two folders is created. Writing does not create them either, and it reports
  // the failure by returning false.
  rt.device.persistentDataPath = (folder / "missing" / "deeper").string();
  EXPECT_FALSE(FileIO::WriteData(rt.device, "x"));
  EXPECT_EQ(FileIO::ReadData(rt.device), "");
}

// Carries no data or behaviour; the search only asks whether an object has it.
class Marker : public nb::ComponentT<Marker> {};

using SceneSearch = pelinortest::WorldFixture;

TEST_F(SceneSearch, TopLevelHoldersOrTheirDirectChildren) {
  // Covers each depth at which a holder can sit. A top-level object with the component is listed
  // itself, and otherwise its direct children are looked at. Leaf is two levels below Deep, so it
  // is not found.
  Load([](nb::Scene& s) {
    s.CreateObject("Top").AddComponent<Marker>();  // listed itself
    auto& parent = s.CreateObject("Parent");       // lists its direct holders
    parent.AddChild("A").AddComponent<Marker>();
    parent.AddChild("B");
    parent.AddChild("C").AddComponent<Marker>();
    s.CreateObject("Deep").AddChild("Mid").AddChild("Leaf").AddComponent<Marker>();  // none direct
    s.CreateObject("Empty");
  });
  const auto result = Pelinor::Utilities::Scripts::CheckGameObjectsPresetInScene<Marker>::CheckForGameObject(scene());
  std::vector<std::string> names;
  for (const auto& r : result.foundGameObjects) names.push_back(r->name);
  // Results follow the order in which the objects were created, with the children in the place of
  // their parent.
  EXPECT_EQ(names, (std::vector<std::string>{"Top", "A", "C"}));
  EXPECT_EQ(result.numberOfObjects, 3);
}

TEST_F(SceneSearch, ShowAndHideAndKeyLogger) {
  Load([](nb::Scene& s) {
    s.CreateObject("Logger").AddComponent<Pelinor::Utilities::Scripts::DetectPressedKeyOrButton>();
  });
  nb::GameObject& o = *scene().Find("Logger");
  Pelinor::Utilities::Extensions::GameObjectExtensions::Hide(o);
  EXPECT_FALSE(o.activeSelf());
  Pelinor::Utilities::Extensions::GameObjectExtensions::Show(o);
  EXPECT_TRUE(o.activeSelf());
  // W is queued before A on purpose: the expected log has A first, so the lines cannot simply
  // follow the order of arrival. Both events are taken in by the first tick.
  rt.input.Queue({nb::InputEvent::Kind::KeyDown, 0, {}, nb::Key::W});
  rt.input.Queue({nb::InputEvent::Kind::KeyDown, 0, {}, nb::Key::A});
  rt.Tick(1.0 / 60);
  rt.Tick(1.0 / 60);  // held, not newly down: no more lines
  const std::string a = std::string("<color=orange>KeyCode down: ") + nb::KeyName(nb::Key::A) + "</color>";
  const std::string w = std::string("<color=orange>KeyCode down: ") + nb::KeyName(nb::Key::W) + "</color>";
  // Keeps only the key lines, so other messages in the log do not affect the comparison.
  std::vector<std::string> lines;
  for (const auto& l : rt.log.Lines())
    if (l.text.find("KeyCode down") != std::string::npos) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{a, w}));  // in the platform's key order
}

}  // namespace
