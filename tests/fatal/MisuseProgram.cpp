// A user program that does one thing wrong: the fatal case that
// EKAPI_TEST_MISUSE names (FatalCases.cpp), in EKINISTP or while a document
// is saved. Should the program go on after a call that must end it, it says
// so in a message box.
#include "FatalCases.h"
#include "api/ekapi.h"
#include "shell/EkApiRun.h"

#include <cstdlib>
#include <string>

namespace {

const Misuse& misuse()
{
    const char* name = std::getenv("EKAPI_TEST_MISUSE");
    for (const FatalCase& c : fatalCases())
        if (name && c.name == std::string(name))
            return c.misuse;
    std::abort();
}

void stillRunning()
{
    int type = 2, icon = 2, defaultButton = 1;
    ekmessagebox("still running", &type, &icon, &defaultButton);
}

void iniStp()
{
    if (misuse().when == Misuse::When::AtStart) {
        misuse().call();
        stillRunning();
    }
    if (misuse().when == Misuse::When::AtNextPass)
        misuse().call();
}

void serial(int* storing)
{
    if (*storing && misuse().when == Misuse::When::WhileSaving) {
        misuse().call();
        stillRunning();
    }
}

void nothing()
{
}
void noMenu(int*, int*, int*)
{
}

} // namespace

int main(int argc, char** argv)
{
    UserProgram program;
    program.iniStp = iniStp;
    program.newDoc = nothing;
    program.menu = noMenu;
    program.serial = serial;
    program.exit = nothing;
    return runEkApi(argc, argv, program);
}
