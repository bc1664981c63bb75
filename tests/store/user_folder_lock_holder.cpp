// A second process for the user folder lock tests: takes the lock on the
// folder named by its first argument (under the program name given as the
// second, if any), says "locked" on its output and holds the lock until its
// input ends or it is killed, or says "refused" and ends.
#include "store/user_folder_lock.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3)
        return 2;
    linkvale::UserFolderLock lock(QString::fromLocal8Bit(argv[1]),
                                  argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    const bool taken = lock.tryLock() == linkvale::UserFolderLock::Outcome::Taken;
    std::puts(taken ? "locked" : "refused");
    std::fflush(stdout);
    if (!taken)
        return 1;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
