#pragma once

#include "Scene/PetScene/PetManager.h"
#include "tests/Classes/SeaTest.h"
#include "util/Text.h"

namespace tide7 {

// A battle with a pet beside the cannon.
class PetTest : public SeaTest {
protected:
    void enterWith(PetType type, int level, int exp = 0, const std::string& arguments = "") {
        enter(formatText("--row 200=[[null,%d,%d,1,0,%d,0]] --row 201=%d %s", type, level, exp, type, arguments));
    }

    static Pet* pet() { return PetManager::instance()->getCurPet(); }
};

}  // namespace tide7
