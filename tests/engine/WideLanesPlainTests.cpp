// The plain form of the lanes, which no x86-64 build uses otherwise.
#define ENGINE_PLAIN_LANES
#include "engine/WideLanesCases.h"

TEST(WideLanes, ThePlainFormAnswersAsThePlainComparisonsLaneByLane) { ExpectTheLanesAnswerAsPlainComparisons(); }

TEST(WideLanes, ThePlainFormWritesTheSetLanesInOrder) { ExpectTheSetLanesIndicesInOrder(); }
