/*
 * Replaces the component's array with its sorted copy; values outside Lower..Upper-1 are dropped,
 * so the array can shrink.
 */
#include "utilities/exercises/sort_test.hpp"

#include "utilities/exercises/counting_sort_integer.hpp"
#include "utilities/exercises/optimised_array_search_function.hpp"

void SortTest::Sort() {
  IntegerArray = CountingSort_Integer::Sort(IntegerArray, Optimised_ArraySearchFunction::Lower,
                                            Optimised_ArraySearchFunction::Upper);
}
