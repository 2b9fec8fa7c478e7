#include <cstdio>

int main(int argc, char** argv) {
    std::puts("hamcage");
    return 0;
}
