// Temporary entry while the scenes are being built; the full command line lands with them.
int main() { return 0; }
