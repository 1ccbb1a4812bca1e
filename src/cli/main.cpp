#include <cstdio>

int main()
{
    std::fputs("calendrier-cli : aucune commande n'est encore disponible.\n", stderr);
    return 2;
}
