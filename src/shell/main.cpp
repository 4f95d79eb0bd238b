/*
 * Runs the program on the data source that VARDEL_DATA_SOURCE names.
 */
#include "shell/main_program.h"

int main(int argc, char** argv)
{
    return vardel::Vardel(argc, argv, VARDEL_DATA_SOURCE);
}
