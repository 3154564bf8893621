// Temporary entry while the command line is being built.
int main() { return 0; }
