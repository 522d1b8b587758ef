/*
 * Checks that CharacterNames finds a name by its ID even when names repeat or read like another
 * ID, and gives an empty one for unknown IDs.
 */
#include "state/CharacterNames.h"

#include "support/AppTest.h"

TEST(CharacterNames, NoNameGetsInTheWayOfAnId)
{
    const CharacterNames names({{.ID = 12, .Name = "Anna"},
                                {.ID = 4, .Name = "12"},
                                {.ID = 9, .Name = "Anna"},
                                {.ID = 5, .Name = "_Namelist_"}});

    // One more than the characters passed in.
    EXPECT_EQ(names.entries().size(), 5U);
    EXPECT_EQ(names.name(12), "Anna");
    EXPECT_EQ(names.name(9), "Anna");
    EXPECT_EQ(names.name(4), "12");
    EXPECT_EQ(names.name(0), "");
    EXPECT_EQ(names.name(77), "");
}
