// The lanes of the build's own instruction set.
#include "engine/WideLanesCases.h"

TEST(WideLanes, EachComparisonAnswersAsThePlainOneLaneByLane) { ExpectTheLanesAnswerAsPlainComparisons(); }

TEST(WideLanes, TheSetLanesAreWrittenInOrder) { ExpectTheSetLanesIndicesInOrder(); }
