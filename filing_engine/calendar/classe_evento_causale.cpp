/*
 * Translates a pay-item definition into event kinds and qualifiers, held as 32-bit words. The
 * class is tested first; the disabled-relative and "CONOR" leaves then go to helpers that also
 * weigh the declaration code, the category, the description and the sixth class letter. The result
 * travels as one small value that fnClasseEventoCausale unpacks into the caller's arrays. The
 * category-4 tests work later on those words alone, without the definition, and no state is kept
 * between calls.
 */
#include "filing_engine/calendar/classe_evento_causale.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "platform/descriptors/pag/causa.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace ca = pds::causa;

// The high qualifier word has no member because no class sets it. All zeros means that the class
// carries no event.
struct Tipi {
    uint32_t bassi = 0;
    uint32_t alti = 0;
    uint32_t qualificatori = 0;
};

// The view points into the caller's record without copying, so it must not outlive `causa`.
std::string_view classe(const char* causa) {
    return {pds::posto(causa, ca::CA_CLASSE), static_cast<std::size_t>(ca::CA_CLASSE.lunghezza)};
}

std::string_view codiceDenuncia(const char* causa) {
    return {pds::posto(causa, ca::CA_CODICE_DM10),
            static_cast<std::size_t>(ca::CA_CODICE_DM10.lunghezza)};
}

// Six-letter classes are compared whole, five-letter ones on the first five characters.
bool eClasse(std::string_view c, std::string_view nome) {
    return c.substr(0, nome.size()) == nome;
}

bool unaDelle(std::string_view c, std::initializer_list<std::string_view> nomi) {
    return std::any_of(nomi.begin(), nomi.end(), [c](std::string_view n) { return eClasse(c, n); });
}

bool categoria4(const char* causa) {
    return pds::lettera(causa, ca::CA_CATEGORIA) == '4';
}

bool descrizioneCovid(const char* causa) {
    return fnContieneCodiceCovid(pds::posto(causa, ca::CA_DESCRIZIONE),
                                 ca::CA_DESCRIZIONE.lunghezza) == 1;
}

// The leave for disabled relatives: codes L074 and L075 are the extended leaves of the high word,
// every other code the class's own low bit.
Tipi permessoHandicap(std::string_view codice, uint32_t altroBasso) {
    // The braces fill low word, high word, qualifiers: "L074" is bit 4 of the high word, "L075"
    // bit 5.
    if (codice == "L074") return {0, 0x10, 0};
    if (codice == "L075") return {0, 0x20, 0};
    return {altroBasso, 0, 0};
}

// The parental and other leaves: the category decides the low word, the declaration code may
// replace it with its own high bit, the sixth letter adds the leave's qualifier.
Tipi congedo(const char* causa) {
    Tipi t;
    t.bassi = 1;
    // Category "4" moves the leave from bit 0 to bit 8, or to bit 20 when the description names
    // Covid.
    if (categoria4(causa)) t.bassi = descrizioneCovid(causa) ? 0x100000 : 0x100;
    static constexpr struct {
        std::string_view codice;
        uint32_t alto;
        bool categoria4;
    } codici[] = {
        {"L072", 0x4, false},           {"L073", 0x8, false},
        {"S119", 0x800, false},         {"S121", 0x1000, false},
        {"S122", 0x2000, false},        {"S123", TIPO_ALTO_S123, true},
        {"S124", TIPO_ALTO_S124, true}, {"S125", TIPO_ALTO_S125, true},
        {"S126", TIPO_ALTO_S126, true}, {"L076", 0x200, false},
        {"L077", 0x400, false},
    };
    const std::string_view codice = codiceDenuncia(causa);
    for (const auto& c : codici) {
        if (codice != c.codice) continue;
        // Clearing the low word keeps the kind to a single bit, so a Covid bit set above is lost
        // when the code is in the table.
        t.bassi = 0;
        t.alti = c.alto;
        if (c.categoria4 && categoria4(causa)) t.qualificatori |= QUALIFICATORE_CATEGORIA_4;
        break;
    }
    // Qualifiers are added with OR because the category-4 one may already be there. For example
    // class "CONOR2", code "S124" and category "4" give low 0, high 0x8000 and qualifiers
    // 0x200400.
    switch (classe(causa)[5]) {
        case 'E':
            t.qualificatori |= 0x200;
            break;
        case '2':
            t.qualificatori |= 0x400;
            break;
        case '3':
            t.qualificatori |= 0x800;
            break;
        case '4':
            t.qualificatori |= 0x1000;
            break;
        case '5':
            t.qualificatori |= 0x2000;
            break;
        default:
            break;
    }
    return t;
}

Tipi tipiDellaClasse(const char* causa) {
    const std::string_view c = classe(causa);
    const std::string_view codice = codiceDenuncia(causa);
    if (unaDelle(c, {"FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3"}))
        return {0x8, 0, 0};
    if (eClasse(c, "FAHAN2")) return permessoHandicap(codice, 0x20);
    if (eClasse(c, "HANDIC")) {
        Tipi t = permessoHandicap(codice, 0x40);
        // Marks the extended leaves of "HANDIC", which otherwise set the same high bit as those of
        // "FAHAN1" and "FAHAN2".
        if (codice == "L074" || codice == "L075") t.qualificatori = 0x8000;
        return t;
    }
    if (eClasse(c, "FAHAN1")) return permessoHandicap(codice, 0x80);
    if (eClasse(c, "ALCIN")) return {0x200, 0, 0};
    if (eClasse(c, "CP35C2")) return {0x400, 0, 0};
    if (eClasse(c, "FIHAN1")) return {0x800, 0, 0};
    if (unaDelle(c, {"FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1", "ASOTT2", "ASOTT3"}))
        return {0x1000, 0, 0};
    if (eClasse(c, "ASHAND")) return {0x2000, 0, 0};
    if (eClasse(c, "CON151")) return {0x400000, 0, 0};
    if (eClasse(c, "DOSAN")) return {0x10000, 0, 0};
    if (eClasse(c, "DOSAH")) return {0x80000000u, 0, 0};
    // These classes share bit 20 with the Covid leave of congedo.
    if (unaDelle(c, {"PERNOR", "ASSING", "ASALT1", "ASALT2", "ASSCI", "SCIOED"}))
        return {0x100000, 0, 0};
    if (eClasse(c, "CONOR")) return congedo(causa);
    if (eClasse(c, "CDVVGG")) return {0x10000000, 0, 0};
    if (eClasse(c, "CDVVHH")) return {0x20000000, 0, 0};
    return {};
}

// Both bits are needed: congedo sets the high bit for the code whatever the category, and the
// qualifier alone does not tell which code it was.
int categoria4Codice(uint32_t tipiAlti, uint32_t qualificatoriBassi, uint32_t bitCodice) {
    return (tipiAlti & bitCodice) != 0 && (qualificatoriBassi & QUALIFICATORE_CATEGORIA_4) != 0 ? 1
                                                                                                : 0;
}

}  // namespace

// A returned 0 can also mean a kind held in the high word: "CONOR" with code "L072" returns 0 and
// sets tipi[1] to 4. Callers that need those kinds must pass `tipi`, an array of two words like
// `qualificatori`.
uint32_t fnClasseEventoCausale(const char* causa, uint32_t* tipi, uint32_t* qualificatori) {
    const Tipi t = tipiDellaClasse(causa);
    if (tipi != nullptr) {
        tipi[0] = t.bassi;
        tipi[1] = t.alti;
    }
    if (qualificatori != nullptr) {
        qualificatori[0] = t.qualificatori;
        qualificatori[1] = 0;
    }
    return t.bassi;
}

int fnIsConorS123Categoria4(uint32_t, uint32_t tipiAlti, uint32_t qualificatoriBassi, uint32_t) {
    return categoria4Codice(tipiAlti, qualificatoriBassi, TIPO_ALTO_S123);
}
int fnIsConorS124Categoria4(uint32_t, uint32_t tipiAlti, uint32_t qualificatoriBassi, uint32_t) {
    return categoria4Codice(tipiAlti, qualificatoriBassi, TIPO_ALTO_S124);
}
int fnIsConorS125Categoria4(uint32_t, uint32_t tipiAlti, uint32_t qualificatoriBassi, uint32_t) {
    return categoria4Codice(tipiAlti, qualificatoriBassi, TIPO_ALTO_S125);
}
int fnIsConorS126Categoria4(uint32_t, uint32_t tipiAlti, uint32_t qualificatoriBassi, uint32_t) {
    return categoria4Codice(tipiAlti, qualificatoriBassi, TIPO_ALTO_S126);
}

int fnContieneCodiceCovid(const char* testo, int lunghezza) {
    // The length is tested before the cast to size_t, which would turn a negative value into a
    // huge one.
    if (testo == nullptr || lunghezza < 1) return 0;
    std::string copia;
    try {
        copia.assign(testo, static_cast<std::size_t>(lunghezza));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (char& c : copia)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "Sars-CoV-2" is found through "SARS"; "CoV-2" alone is not, because the hyphen splits
    // "COV2".
    return copia.find("SARS") != std::string::npos || copia.find("COV2") != std::string::npos ? 1
                                                                                              : 0;
}

// The declaration code plays no part, so an "S123" item can pass here although congedo gave it no
// Covid bit.
int fnIsConorCovid(const char* causa) {
    return eClasse(classe(causa), "CONOR") && categoria4(causa) && descrizioneCovid(causa) ? 1 : 0;
}

}  // namespace kal::filing
