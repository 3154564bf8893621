/*
 * Tests the heap, stack, circular list and two-key dictionary on their own, and the object pool
 * and Singleton inside a scene loaded through WorldFixture. The heap is also run through thousands
 * of random operations beside a std::priority_queue, which serves as the reference for its order.
 * Singleton tests use separate classes, so what one class remembers, such as a destroyed instance,
 * does not reach another test. Pool tests share a fixture that builds a fresh template object
 * before each of them.
 */
#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/world/world_transform.hpp"
#include "utilities/data_structures/circular_random_access_list.hpp"
#include "utilities/data_structures/heap.hpp"
#include "utilities/data_structures/multi_key_dictionary.hpp"
#include "utilities/data_structures/object_pool.hpp"
#include "utilities/data_structures/singleton.hpp"
#include "utilities/data_structures/stack_pelinor.hpp"
#include "world_fixture.hpp"

// Outside any namespace, so their names read plainly in the log lines.
class Manager : public Pelinor::Utilities::Scripts::Singleton<Manager> {};
class Twice : public Pelinor::Utilities::Scripts::Singleton<Twice> {};
class Quitter : public Pelinor::Utilities::Scripts::Singleton<Quitter> {};
class Raced : public Pelinor::Utilities::Scripts::Singleton<Raced> {};
class Keeper : public Pelinor::Utilities::Scripts::Singleton<Keeper> {};

namespace {

using Pelinor::Utilities::Scripts::CircularRandomAccessList;
using Pelinor::Utilities::Scripts::ObjectPool;
using Pelinor::Utilities::Scripts::Singleton;
using Pelinor::Utilities::Scripts::DataStructures::Heap;
using Pelinor::Utilities::Scripts::DataStructures::Stack_Pelinor;

// Compares by value, greatest first; no cached key, so the heap compares through CompareTo.
struct Item {
  int value = 0;
  // -1 lies outside any heap's array, so a new item counts as being in none.
  int index = -1;
  // Positive when this item is the greater: 8 against 3 gives 1 - 0 = 1, 3 against 8 gives -1, and
  // equal values give 0. Comparing instead of subtracting cannot overflow.
  int CompareTo(const Item& o) const { return (value > o.value) - (value < o.value); }
  int HeapIndex() const { return index; }
  void SetHeapIndex(int i) { index = i; }
};
// The same with a cached key, which must give the same order.
struct KeyedItem : Item {
  // A larger key must mean an earlier exit, just as a positive CompareTo does; otherwise the two
  // item types would leave the heap in different orders.
  long HeapPriority() const { return value; }
};

// The set merges equal slots, so two items claiming one slot make it smaller than Count(): slots
// 0, 1 and 1 give 2 against 3. This checks the indices, not the order, and the vector must contain
// everything the heap holds.
template <class T>
void ExpectInvariant(const Heap<T>& heap, const std::vector<T>& items) {
  std::set<int> slots;
  for (const T& it : items)
    if (heap.Contains(it)) slots.insert(it.HeapIndex());
  EXPECT_EQ(int(slots.size()), heap.Count());  // every item in the heap names its own slot
}

TEST(Heap, ReturnsGreatestFirst) {
  // The heap refers to these elements and writes their indices, so the vector must not be resized
  // while the heap is in use.
  std::vector<Item> items{{5}, {3}, {8}, {1}};
  Heap<Item> heap(4);
  for (auto& it : items) heap.Add(it);
  EXPECT_EQ(items[2].HeapIndex(), 0);  // 8 climbed to the root in its one Add
  std::vector<int> out;
  while (heap.Count() > 0) out.push_back(heap.RemoveFirstItem()->value);
  EXPECT_EQ(out, (std::vector<int>{8, 5, 3, 1}));
}

TEST(Heap, EmptyFullAndForeignItemsAreSafe) {
  std::vector<Item> items{{1}, {2}};
  Heap<Item> heap(1);
  EXPECT_EQ(heap.RemoveFirstItem(), nullptr);
  EXPECT_TRUE(heap.Add(items[0]));
  EXPECT_FALSE(heap.Add(items[1]));  // full: refused, nothing written past the array
  // The heap hands back the caller's own object, not a copy, hence the comparison of addresses.
  EXPECT_EQ(heap.RemoveFirstItem(), &items[0]);
  EXPECT_EQ(heap.Count(), 0);
  EXPECT_EQ(heap.RemoveFirstItem(), nullptr);
  // A removed item, and items whose index lies outside the array, are not in the heap.
  EXPECT_FALSE(heap.Contains(items[0]));
  // The capacity is 1, so 0 is the only valid slot: the values are one below it, the first past
  // the array and one far beyond.
  for (int bad : {-1, 1, 1000000}) {
    Item stray{7, bad};
    EXPECT_FALSE(heap.Contains(stray)) << bad;
    heap.UpdateItem(stray);
  }
  EXPECT_EQ(heap.Count(), 0);
}

template <class T>
void RandomOpsAgainstPriorityQueue() {
  // The fixed seed repeats the same operations on each run, and also for both item types, so a
  // failure can be reproduced.
  std::mt19937 rng(42);
  std::vector<T> items(500);
  Heap<T> heap(int(items.size()));
  std::priority_queue<int> reference;
  // The reference knows only values; this remembers which items are inside, so that no item is
  // added twice.
  std::vector<bool> inHeap(items.size(), false);
  for (int step = 0; step < 20000; ++step) {
    const int op = int(rng() % 3);
    if (op == 0 && reference.size() < items.size()) {
      // Starts at a random item and walks on, wrapping around, to the first one outside the heap.
      // The size check above guarantees that there is one, so the walk ends.
      std::size_t i = rng() % items.size();
      while (inHeap[i]) i = (i + 1) % items.size();
      // The value is set before Add, which places the item by it. With 100 possible values for 500
      // items, ties are common.
      items[i].value = int(rng() % 100);
      heap.Add(items[i]);
      inHeap[i] = true;
      reference.push(items[i].value);
    } else if (op == 1 && !reference.empty()) {
      T* top = heap.RemoveFirstItem();
      ASSERT_NE(top, nullptr);
      // Compares values and not items, since either of two equal items may come out first.
      ASSERT_EQ(top->value, reference.top());
      reference.pop();
      // The returned pointer points into the vector, so subtracting its start gives the item's
      // index.
      inHeap[std::size_t(top - items.data())] = false;
    } else if (op == 2 && !reference.empty()) {
      // Raise one item's priority in place (the only change UpdateItem supports).
      std::size_t i = rng() % items.size();
      if (!inHeap[i]) continue;
      // A std::priority_queue cannot change an element in place, so it is emptied into a new one
      // with a single value raised.
      std::priority_queue<int> rebuilt;
      bool raised = false;
      while (!reference.empty()) {
        int v = reference.top();
        reference.pop();
        // The flag raises just one of several equal values: 70, 70, 20 becomes 120, 70, 20,
        // matching the one item changed in the heap.
        if (!raised && v == items[i].value) {
          v += 50;
          raised = true;
        }
        rebuilt.push(v);
      }
      reference = std::move(rebuilt);
      // Comes after the rebuild, which searches for the old value, and before UpdateItem, which
      // moves the item according to the new one.
      items[i].value += 50;
      heap.UpdateItem(items[i]);
    }
    ASSERT_EQ(heap.Count(), int(reference.size()));
  }
  ExpectInvariant(heap, items);
}

TEST(Heap, MatchesPriorityQueueOverRandomOperations) {
  RandomOpsAgainstPriorityQueue<Item>();
  RandomOpsAgainstPriorityQueue<KeyedItem>();
}

TEST(StackPelinor, PushPopPeekAndEmpty) {
  Stack_Pelinor<std::string> s;
  EXPECT_EQ(s.Pop(), "");  // empty: the default value, nothing changes
  EXPECT_EQ(s.Peek(), "");
  EXPECT_TRUE(s.IsStackEmpty());
  s.Push("a");
  s.Push("b");
  EXPECT_TRUE(s.Contains("a"));
  EXPECT_EQ(s.Peek(), "b");
  // Peek left "b" in place, so Pop returns it once more.
  EXPECT_EQ(s.Pop(), "b");
  EXPECT_EQ(s.Pop(), "a");
  s.Push("c");
  s.ClearStack();
  EXPECT_TRUE(s.IsStackEmpty());
}

TEST(CircularRandomAccessList, CyclesFromTheAccessPoint) {
  CircularRandomAccessList<char> reader(2, {'a', 'b', 'c'});
  std::string read;
  // Starting at position 2 of three, the five reads visit 2, 0, 1, 2, 0.
  for (int i = 0; i < 5; ++i) read += reader.GetNextIndex();
  EXPECT_EQ(read, "cabca");
  // The access point is still the start given to the constructor; reading does not move it.
  EXPECT_EQ(reader.AccessPoint(), 2);
  // Positions run from 0 to 2 for three letters, so 3 is refused and reads as -1.
  EXPECT_EQ(CircularRandomAccessList<char>(3, {'a', 'b', 'c'}).AccessPoint(), -1);
  // The list is shared per element type: a new reader's list replaces the old reader's.
  CircularRandomAccessList<char> other(0, {'x', 'y'});
  // Only the list is shared, not the position: after five reads this reader stands at 1, which is
  // 'y' in the new list, although the other reader starts at 0.
  EXPECT_EQ(reader.GetNextIndex(), 'y');
  CircularRandomAccessList<char> empty;
  EXPECT_EQ(empty.GetNextIndex(), '\0');  // empty list: default value, no read past the end
}

TEST(MultiKeyDictionary, ContainsKeyDoesNotCreateButIndexerDoes) {
  MultiKeyDictionary<std::string, int, double> d;
  EXPECT_FALSE(d.ContainsKey("a", 1));
  // The failed lookup must not leave an empty entry behind under "a".
  EXPECT_EQ(d.count("a"), 0u);
  d["a"][1] = 2.5;
  EXPECT_TRUE(d.ContainsKey("a", 1));
  EXPECT_FALSE(d.ContainsKey("a", 2));
  (void)d["b"];
  // Merely reading d["b"] created the outer key, so a test for presence has to use ContainsKey or
  // count.
  EXPECT_EQ(d.count("b"), 1u);
}

// ---- scene-bound ----

class Pooled : public nb::ComponentT<Pooled>, public Pelinor::Utilities::Scripts::IMessageReceiver {
 public:
  int messages = 0;
  // A "Hit" without parameters counts as 1, otherwise its first parameter is added. That parameter
  // must hold an int, or any_cast throws.
  void ReceiveMessage(std::string_view function, const std::vector<std::any>& param) override {
    if (function == "Hit") messages += param.empty() ? 1 : std::any_cast<int>(param[0]);
  }
};

struct ObjectPoolTest : pelinortest::WorldFixture {
  // Points into the scene that SetUp loads, so it is valid only as long as that scene.
  nb::GameObject* templ = nullptr;
  void SetUp() override {
    Load([this](nb::Scene& s) {
      templ = &s.CreateObject("Bullet");
      templ->AddComponent<Pooled>();
      s.CreateObject("Plain");
    });
  }
};

TEST_F(ObjectPoolTest, FixedPoolRunsOutGrowingPoolGrows) {
  struct Case {
    bool canGrow;
    int growth;
    bool fourthFound;
    int countAfter;
  };
  // Both pools start with 3 copies, all taken by the loop. The fixed one then returns null and
  // stays at 3; the other adds 2 and reaches 5.
  for (const Case c : {Case{false, 2, false, 3}, Case{true, 2, true, 5}}) {
    ObjectPool<Pooled> pool(scene(), "Pool", *templ, 3, c.canGrow, c.growth);
    for (int i = 0; i < 3; ++i) {
      Pooled* p = pool.GetPooledObject();
      ASSERT_NE(p, nullptr);
      EXPECT_FALSE(p->gameObject().activeSelf());  // handed out inactive
      // Activating marks the copy as taken; left inactive, it would still be free for the next
      // request.
      p->gameObject().SetActive(true);
    }
    EXPECT_EQ(pool.GetPooledObject() != nullptr, c.fourthFound);
    EXPECT_EQ(pool.GetCurrentPoolCount(), c.countAfter);
    // Still 3 in the growing pool as well, because the fourth object was handed out inactive and
    // nobody activated it.
    EXPECT_EQ(pool.GetCurrentActiveCount(), 3);
    pool.AffectAllPooledObjects("Hit", {std::any(2)});
    for (Pooled* p : pool.GetAllActiveObjects()) EXPECT_EQ(p->messages, 2);
    pool.ReturnAllPooledObjects();
    EXPECT_EQ(pool.GetCurrentActiveCount(), 0);
    EXPECT_TRUE(pool.GetExactNumberOfPooledObjects(2).empty());
  }
}

TEST_F(ObjectPoolTest, CopiesWithoutTheComponentAreReported) {
  ObjectPool<Pooled> pool(scene(), "Pool", *scene().Find("Plain"), 2, false, 0);
  // One line for each of the two copies.
  EXPECT_EQ(CountLines("Object does not contain component"), 2);
  EXPECT_EQ(pool.GetPooledObject(), nullptr);
  EXPECT_EQ(pool.Holder->ChildCount(), 2u);  // the copies stay in the scene, inactive
}

TEST_F(ObjectPoolTest, CopiesMadeAndReturnedSitAtTheWorldOrigin) {
  // Also when the holder has been moved: grown copies and returned ones are placed at the
  // world's origin, not at the holder's.
  ObjectPool<Pooled> pool(scene(), "Pool", *templ, 1, true, 1);
  // Moved after the pool was built, so a copy grown later must make up for the holder's offset to
  // land on the world's origin.
  pool.Holder->transform.localPosition = {3, -2, 1};
  Pooled* first = pool.GetPooledObject();
  // With the only copy active, the next request has to grow the pool.
  first->gameObject().SetActive(true);
  first->gameObject().transform.localPosition = {5, 5, 5};
  Pooled* grown = pool.GetPooledObject();
  ASSERT_NE(grown, nullptr);
  pool.ReturnPooledObject(*first);
  for (Pooled* p : {first, grown}) {
    // Still a child of the moved holder, so the zero position below does not come from leaving it.
    EXPECT_EQ(p->gameObject().Parent(), pool.Holder.get());
    const nb::Vec3 at = nb::WorldPosition(p->gameObject());
    EXPECT_NEAR(at.x, 0, 1e-6);
    EXPECT_NEAR(at.y, 0, 1e-6);
    EXPECT_NEAR(at.z, 0, 1e-6);
  }
}

using SingletonTest = pelinortest::WorldFixture;

TEST_F(SingletonTest, CreatesOnceFindsExistingAndReportsDuplicates) {
  Load([](nb::Scene& s) {
    s.CreateObject("T1").AddComponent<Twice>();
    s.CreateObject("T2").AddComponent<Twice>();
  });
  Manager* m = Manager::Instance(rt);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name, "(singleton) Manager");
  EXPECT_EQ(Manager::Instance(rt), m);
  EXPECT_EQ(CountLines("[Singleton] An instance of Manager is needed in the scene, so '(singleton) Manager'"), 1);
  // With two instances in the scene the caller still gets one of them; the duplicate is only
  // logged.
  EXPECT_NE(Twice::Instance(rt), nullptr);
  EXPECT_EQ(CountLines("[Singleton] Something went really wrong  - there should never be more than 1 singleton!"), 1);
}

TEST_F(SingletonTest, ThreadsAskingAtOnceGetOneInstance) {
  Load([](nb::Scene&) {});
  std::vector<Raced*> got(8, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes its own element of a vector that keeps its size, so the results need no
  // lock, and they are read only after the joins.
  for (std::size_t i = 0; i < got.size(); ++i) threads.emplace_back([&, i] { got[i] = Raced::Instance(rt); });
  for (auto& t : threads) t.join();
  // Eight null pointers would pass this comparison too; the count of one instance below rules that
  // out.
  for (Raced* r : got) EXPECT_EQ(r, got[0]);
  std::vector<Raced*> inScene;
  scene().Root().GetComponentsInChildren<Raced>(inScene);
  rt.PersistentRoot().GetComponentsInChildren<Raced>(inScene);  // where a created one is kept
  EXPECT_EQ(inScene.size(), 1u);
}

TEST_F(SingletonTest, TheSameInstanceOutlivesSceneLoads) {
  Load([](nb::Scene&) {});
  Keeper* k = Keeper::Instance(rt);
  ASSERT_NE(k, nullptr);
  rt.RegisterScene("Next", [](nb::Scene&) {});
  rt.LoadSceneNow("Next");
  EXPECT_EQ(Keeper::Instance(rt), k);
  rt.LoadScene("Test");  // at the end of a frame this time
  rt.Tick(1.0 / 60);
  EXPECT_EQ(Keeper::Instance(rt), k);
  EXPECT_EQ(rt.Find("(singleton) Keeper"), &k->gameObject());
  EXPECT_EQ(CountLines("[Singleton] An instance of Keeper is needed"), 1) << "created once";
  // Changing scenes must not count as destroying the instance, since Instance would then refuse to
  // create another.
  EXPECT_EQ(CountLines("already destroyed on application quit"), 0);
}

TEST_F(SingletonTest, NothingAfterAnInstanceWasDestroyed) {
  Load([](nb::Scene&) {});
  Quitter* q = Quitter::Instance(rt);
  ASSERT_NE(q, nullptr);
  nb::Destroy(q->gameObject());
  rt.Tick(1.0 / 60);
  // Unlike a class that has had no instance yet, for which Instance creates one, a class whose
  // instance was destroyed yields null, so callers must be ready for it.
  EXPECT_EQ(Quitter::Instance(rt), nullptr);
  EXPECT_EQ(
      CountLines(
          "[Singleton] Instance 'Quitter' already destroyed on application quit. Won't create again - returning null."),
      1);
  Load([](nb::Scene&) {});  // a new scene does not bring it back
  EXPECT_EQ(Quitter::Instance(rt), nullptr);
}

}  // namespace
