// The program that each layer is linked into whole (see CMakeLists.txt); it
// is built, never run.
int main()
{
    return 0;
}
