/* The start-up yardstick: a C program that only exits. */
int main(void) { return 0; }
