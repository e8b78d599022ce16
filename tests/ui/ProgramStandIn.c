/* The program file of the shell tests: only its version record is read. */
int main(void)
{
    return 0;
}
