#include "state/ValueLists.h"

namespace Globals {

const ValueList SceneTypes{
    {"Unknown", "Interval", "Scene", "Song", "Scene/Song", "Act One", "Act Two", "Act Three", "Act Four"}};

namespace spotdict {

const ValueList Orders{{"1->6", "6->1"}};
const ValueList IFrosts{{"n/a", "IN", "OUT"}};

const ValueList Sizes{{"OFF", "PIN", "HEAD", "H+S", "1/2", "3/4", "FULL", "WIDE"}};
const ValueList Intensities{{"OFF", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "FULL"}};
const ValueList Times{{"OFF", "ON", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "30"}};
const ValueList Actions{{"OFF", "PICK UP", "FADE UP", "FADE DOWN", "FADE OUT", "BUMP UP", "BUMP OUT",
                         "SWAP TO", "FOLLOW", "IRIS IN", "IRIS OUT", "CHANGE COLOUR"}};

} // namespace spotdict
} // namespace Globals
