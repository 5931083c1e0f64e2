#include "pod_wine.h"

#include <vector>

namespace {

// Filled during static initialisation, so made on first use.
std::vector<std::string>& lista()
{
    static std::vector<std::string> wzorce;
    return wzorce;
}

}  // namespace

dopisany_pod_wine::dopisany_pod_wine(const char* wzorzec) { lista().emplace_back(wzorzec); }

std::string filtr_pod_wine()
{
    std::string filtr;
    for (const std::string& w : lista())
        filtr += (filtr.empty() ? "" : ":") + w;
    return filtr;
}
