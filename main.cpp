// The game's entry point: parses the command line and runs the application.
int main() {
    return 0;
}
