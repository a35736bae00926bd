/*
 * Keeps the eso190st archive, which collects per worker, year and code the exemption amounts of
 * the declarations. fnCreaArchivioEsonero190 must have built it before
 * fnScriviEsonero190Lavoratore opens it. For one worker the latter builds a base record, finds its
 * codes, writes a row for each exemption kind with event amounts in the tele_r record, and then a
 * row for the month. Most rows pass through fnAggiornaRecordEsonero190, which merges them into a
 * row that already has the same key.
 */
#include "filing_engine/exemptions/archivio_esonero_190.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/exemptions/tipi_esonero_settembre_2023.hpp"
#include "filing_engine/exemptions/voci_tele_rv_lavoratore.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/eso190st.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace es = pds::eso190st;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace rv = pds::tele_rv;
using core::Dec;

constexpr const char* ARCHIVIO = "eso190st";
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

// The twelve exemption kinds (the event groups of the tele_r work record, whose five amounts a-e
// the event group accessors give): the year under which September and October 2023 declare them
// again.
constexpr int ANNI_COPIA[12] = {2023, 2023, 2023, 2023, 2023, 2023,
                                2022, 2022, 2022, 2022, 2022, 2022};
// Entry i gives the offset of the event amount that goes into IMPORTI[i], so the order here must
// follow amounts A to E of that table.
constexpr int (*IMPORTI_EVENTO[])(int) = {fnOffsetImportoEvento1, fnOffsetImportoEvento2,
                                          fnOffsetImportoEvento3, fnOffsetImportoEvento4,
                                          fnOffsetImportoEvento5};

// The first five entries are paired by position with IMPORTI_EVENTO; the whole table serves to
// clear a record and to tell whether it is empty.
constexpr const pds::Campo* IMPORTI[] = {
    &es::ES_IMPORTO_A, &es::ES_IMPORTO_B, &es::ES_IMPORTO_C, &es::ES_IMPORTO_D, &es::ES_IMPORTO_E,
    &es::ES_IMPORTO_F, &es::ES_IMPORTO_G, &es::ES_IMPORTO_H, &es::ES_IMPORTO_I, &es::ES_IMPORTO_J};
constexpr std::size_t LUNGHEZZA_CODICE = es::ES_CODICE.lunghezza;

// An amount of a worker record from a field of the tele_r record.
void copiaDecimale(char* r, const pds::Campo& importo, const char* teleR, const pds::Campo& campo) {
    // The bytes are copied undecoded and the length is that of the destination, so the source
    // amount must have the same width and format.
    std::memcpy(pds::posto(r, importo), pds::posto(teleR, campo), importo.lunghezza);
}
// An amount of a worker record from an event amount of the tele_r work record.
void copiaDecimale(char* r, const pds::Campo& importo, const char* teleR, int offsetEvento) {
    std::memcpy(pds::posto(r, importo), teleR + offsetEvento, importo.lunghezza);
}
bool codiceUguale(const char* campo, const char* codice) {
    return std::memcmp(campo, codice, LUNGHEZZA_CODICE) == 0;
}
void impostaCodice(char* campo, const char* codice) {
    // The field is filled with spaces first, so a short code is padded and a null one leaves the
    // field blank. The copy takes the full length of `codice`, which must therefore not exceed
    // LUNGHEZZA_CODICE.
    std::memset(campo, ' ', LUNGHEZZA_CODICE);
    if (codice != nullptr) std::memcpy(campo, codice, std::strlen(codice));
}
void azzeraImporti(char* r) {
    for (const pds::Campo* importo : IMPORTI)
        pds::setDec(r, *importo, Dec{});
}

// The codes of the types declared by coded items: the pairs a tele_rv item's code may take, as
// the measure's code or as its second code.
struct CodiciDaVoci {
    // Entries not given in the table are null and are skipped in the comparison; a type without
    // second codes leaves that field blank.
    int tipo;
    const char* codici[2];
    const char* secondi[2];
};
constexpr CodiciDaVoci CODICI_DA_VOCI[] = {
    {3, {"BSUD", "D367"}, {"L704", "L705"}},
    {4, {"OCGI", "D394"}, {"L706", "L708"}},
    {10, {"NEET", "DION"}, {}},
    {11, {"IONC", "NETC"}, {}},
    {12, {"OMEZ", "DEMO"}, {}},
    {13, {"MEZC", "IOMC"}, {}},
    {14, {"NE19", "NEDE"}, {}},
    {15, {"NEGE", "NEC9"}, {}},
    {16, {"IOSS", "ISOD"}, {}},
    {18, {"RDCP", "RDCD"}, {}},
    {22, {"IOLA", "ILAV"}, {}},
    {23, {"IOLC", "ILAC"}, {}},
};

// The codes of the other types.
struct CodiciFissi {
    int tipo;
    const char* codice;
    const char* secondo;
};
// A null second code becomes a blank field. Some types share a code, such as 19 and 27, so the
// type cannot be read back from the archive's code.
constexpr CodiciFissi CODICI_FISSI[] = {
    {1, "TRIE", "L700"},   {5, "BASL", "L709"},   {7, "GECO", nullptr},  {8, "GAPP", nullptr},
    {9, "GALT", nullptr},  {19, "DOVI", nullptr}, {27, "DOVI", nullptr}, {20, "BADR", nullptr},
    {21, "BADR", nullptr}, {25, "IREC", nullptr}, {26, "IRST", nullptr}, {28, "RIOC", nullptr},
    {29, "TURI", nullptr}, {30, "TURI", nullptr}, {31, "GI36", nullptr}, {32, "GI48", nullptr},
    {33, "INDO", nullptr}, {34, "INDO", nullptr}, {35, "ESWB", nullptr}, {36, "RDCM", nullptr},
    {37, "ESCA", nullptr}, {38, "ED23", nullptr}, {39, "ED23", nullptr}, {40, "EG36", nullptr},
    {41, "EG48", nullptr},
};

void codiciDaVoci(int azienda, const char* teleR, const CodiciDaVoci& c, char* record) {
    isam::ArchivioAperto voci(percorsoArchivioLav(azienda, "tele_rv"), 'r', 'm');
    // When tele_rv cannot be opened the codes keep the blanks set by sbCodiciEsonero190, and the
    // worker's rows are still written.
    if (!voci) return;
    // Each matching item overwrites the field, so the last one visited decides. For type 3 an item
    // "D367" sets the first code and an item "L705" the second; neither depends on the other being
    // present.
    sbVisitaVociTeleRvLavoratore(voci, 'O', teleR, rv::RV_CODICE_V, [&](const char* v) {
        const char* codice = pds::posto(v, rv::RV_CODICE_V);
        for (const char* k : c.codici)
            if (k != nullptr && codiceUguale(codice, k))
                impostaCodice(pds::posto(record, es::ES_CODICE), k);
        for (const char* k : c.secondi)
            if (k != nullptr && codiceUguale(codice, k))
                impostaCodice(pds::posto(record, es::ES_SECONDO_CODICE), k);
    });
}

// The base of a worker's records: names, qualification and codes; amounts zero.
std::vector<char> recordBase(const char* mtele, const char* teleR) {
    std::vector<char> r(LUNGHEZZA_RECORD_ESO190ST, '\0');
    pds::setTesto(r.data(), es::ES_TIPO, "A");
    std::memcpy(pds::posto(r.data(), es::ES_CODICE_FISCALE), pds::posto(teleR, tr::TR_LAVORATORE),
                LUNGHEZZA_CODICE_FISCALE);
    // The year is that of the tele_r record; the branches for amounts of other years replace it
    // later in their own copies.
    pds::setIntero(r.data(), es::ES_ANNO, pds::intero(teleR, tr::TR_ANNO));
    std::memcpy(pds::posto(r.data(), es::ES_COGNOME), pds::posto(mtele, mt::MT_COGNOME),
                es::ES_COGNOME.lunghezza);
    std::memcpy(pds::posto(r.data(), es::ES_NOME), pds::posto(mtele, mt::MT_NOME),
                es::ES_NOME.lunghezza);
    // Qualification and worker type must be in the record before sbCodiciEsonero190 runs, because
    // type 2 reads them from here to choose its codes.
    pds::setIntero(r.data(), es::ES_QUALIFICA, pds::intero(mtele, mt::MT_QUALIFICA));
    pds::setTesto(r.data(), es::ES_TIPO_LAVORATORE, pds::testo(mtele, mt::MT_TIPO_LAVORATORE));
    impostaCodice(pds::posto(r.data(), es::ES_CODICE), nullptr);
    impostaCodice(pds::posto(r.data(), es::ES_SECONDO_CODICE), nullptr);
    return r;
}

// Kinds 9 and 10 of a declaration of the 2020 windows belong to 2018 and 2019.
bool annoSpeciale2020(const char* parametri, const char* supplementari, const char* teleR,
                      int tipologia, int tipo) {
    if (supplementari == nullptr || tipo <= 0) return false;
    // A copy of the parameters takes the year and month of the tele_r record, so the window checks
    // judge the month that was declared and the caller's parameters stay untouched.
    std::string p(parametri, LUNGHEZZA_PARAMETRI);
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, pds::intero(teleR, tr::TR_ANNO));
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, pds::intero(teleR, tr::TR_MESE));
    if (fnIsFinestraTipo19(p.data(), tipo) != 0 || fnIsFinestraTipi20_21(p.data(), tipo) != 0)
        return true;
    // This last window counts for kind 10 only; the two above count for kind 9 as well.
    return tipologia == 10 && fnIsFinestraTipiCondizionati2020(p.data(), supplementari, tipo) != 0;
}

}  // namespace

int fnCreaArchivioEsonero190() {
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    // The existing archive is deleted first, so the rows collected until now are lost and have to
    // be written again.
    sbCancellaFileArchivio(percorso.c_str());
    isam::DescrizioneChiave chiavi[2]{};
    // The first key has no duplicates flag: the row number, its last part, keeps apart the rows
    // that a worker has under the same year and codes.
    chiavi[0].numeroParti = 6;
    chiavi[0].parti[0] = pds::parteChiave(es::ES_TIPO);
    chiavi[0].parti[1] = pds::parteChiave(es::ES_CODICE_FISCALE);
    chiavi[0].parti[2] = pds::parteChiave(es::ES_ANNO);
    chiavi[0].parti[3] = pds::parteChiave(es::ES_CODICE);
    chiavi[0].parti[4] = pds::parteChiave(es::ES_SECONDO_CODICE);
    chiavi[0].parti[5] = pds::parteChiave(es::ES_RIGA);
    // The second key leaves out worker and row, so many records share a value and duplicates must
    // be allowed.
    chiavi[1].flag = isam::CHIAVE_DUPLICATI;
    chiavi[1].numeroParti = 4;
    chiavi[1].parti[0] = pds::parteChiave(es::ES_TIPO);
    chiavi[1].parti[1] = pds::parteChiave(es::ES_ANNO);
    chiavi[1].parti[2] = pds::parteChiave(es::ES_CODICE);
    chiavi[1].parti[3] = pds::parteChiave(es::ES_SECONDO_CODICE);
    const int fatto =
        isam::ais_build(percorso.c_str(), LUNGHEZZA_RECORD_ESO190ST, 0, chiavi, 2, 'C');
    const int fd = fatto == 0 ? isam::isamoo(percorso.c_str(), 'u', 'a') : -1;
    // Both a failed build and a failed open end here; a negative build result is passed on and
    // anything else becomes -1. On success the archive stays open and its handle goes to the
    // caller.
    if (fd < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return fatto < 0 ? fatto : -1;
    }
    return fd;
}

int fnAggiornaRecordEsonero190(int fd, const char* record, bool sostituisci) {
    // A record whose ten amounts are all zero is not written and gives 1, which callers treat like
    // a failed write.
    bool vuoto = true;
    for (const pds::Campo* importo : IMPORTI)
        if (!pds::dec(record, *importo).zero()) vuoto = false;
    if (vuoto) return 1;
    // The key search reads into its buffer, so it works on a copy: the copy then holds the stored
    // row while `record` still holds the new amounts.
    std::vector<char> esistente(record, record + LUNGHEZZA_RECORD_ESO190ST);
    // Any failed search, not only a missing key, leads to adding the record as a new row.
    if (isam::isamrk(fd, esistente.data(), 0) != 0) return isam::isamwa(fd, record);
    char* r = esistente.data();
    const auto somma = [&](const pds::Campo& c) {
        pds::setDec(r, c, pds::dec(r, c) + pds::dec(record, c));
    };
    // With stored A 100, C 40, E 60 and new A 100, C 30, E 30 the row becomes A 200, C 70, E 30;
    // with `sostituisci` A stays 100 and the rest is the same.
    for (const pds::Campo* c : {&es::ES_IMPORTO_A, &es::ES_IMPORTO_B}) {
        if (sostituisci)
            pds::copia(r, record, *c);
        else
            somma(*c);
    }
    for (const pds::Campo* c : {&es::ES_IMPORTO_C, &es::ES_IMPORTO_F, &es::ES_IMPORTO_D})
        somma(*c);
    // E is taken from the new record even when it is zero, unlike the amounts above, which build
    // up.
    pds::copia(r, record, es::ES_IMPORTO_E);
    const pds::Campo* eventi[] = {&es::ES_IMPORTO_G, &es::ES_IMPORTO_H, &es::ES_IMPORTO_I,
                                  &es::ES_IMPORTO_J};
    // G to J are replaced as a group as soon as one of the new ones is filled: stored G 10, H 20
    // and new G 0, H 25 leave G 0, H 25. If all four are zero the stored ones remain.
    bool nuoviEventi = false;
    for (const pds::Campo* c : eventi)
        if (!pds::dec(record, *c).zero()) nuoviEventi = true;
    if (nuoviEventi)
        for (const pds::Campo* c : eventi)
            pds::copia(r, record, *c);
    return isam::isamrw(fd, r);
}

void sbCodiciEsonero190(int azienda, const char* teleR, char* record) {
    // Blanked before the search, so a type found in none of the tables, such as 6 or 17, ends with
    // blank codes and not with those of an earlier call.
    impostaCodice(pds::posto(record, es::ES_CODICE), nullptr);
    impostaCodice(pds::posto(record, es::ES_SECONDO_CODICE), nullptr);
    const int tipo = pds::intero(teleR, tr::TR_TIPO_ESONERO);
    if (tipo == 2) {
        const bool agricolo = fnEsoneroBiennaleTriennale_CodQualAgricoltura(
                                  pds::intero(record, es::ES_QUALIFICA), nullptr,
                                  pds::posto(record, es::ES_TIPO_LAVORATORE)[0]) != 0;
        impostaCodice(pds::posto(record, es::ES_CODICE), agricolo ? "BIAG" : "BIEN");
        impostaCodice(pds::posto(record, es::ES_SECONDO_CODICE), agricolo ? "L703" : "L702");
        return;
    }
    // No type appears in both tables, so their order does not affect the result; the fixed codes
    // need no reading of tele_rv.
    for (const CodiciFissi& c : CODICI_FISSI)
        if (c.tipo == tipo) {
            impostaCodice(pds::posto(record, es::ES_CODICE), c.codice);
            impostaCodice(pds::posto(record, es::ES_SECONDO_CODICE), c.secondo);
            return;
        }
    for (const CodiciDaVoci& c : CODICI_DA_VOCI)
        if (c.tipo == tipo) {
            codiciDaVoci(azienda, teleR, c, record);
            return;
        }
}

int fnScriviEsonero190Anno(int fd, const char* teleR, const char* record, int anno) {
    // Built from an empty record, so only the listed fields are carried over: G to J are left out,
    // and the year comes from the argument and not from `record`.
    std::vector<char> copia(LUNGHEZZA_RECORD_ESO190ST, '\0');
    char* r = copia.data();
    pds::setTesto(r, es::ES_TIPO, "A");
    std::memcpy(pds::posto(r, es::ES_CODICE_FISCALE), pds::posto(teleR, tr::TR_LAVORATORE),
                LUNGHEZZA_CODICE_FISCALE);
    pds::setIntero(r, es::ES_ANNO, anno);
    pds::setIntero(r, es::ES_RIGA, pds::intero(record, es::ES_RIGA));
    for (const pds::Campo* c :
         {&es::ES_COGNOME, &es::ES_NOME, &es::ES_QUALIFICA, &es::ES_TIPO_LAVORATORE, &es::ES_CODICE,
          &es::ES_SECONDO_CODICE, &es::ES_IMPORTO_A, &es::ES_IMPORTO_B, &es::ES_IMPORTO_C,
          &es::ES_IMPORTO_D, &es::ES_IMPORTO_E, &es::ES_IMPORTO_F})
        pds::copia(r, record, *c);
    // The result is turned round: 1 means written, while 0 covers both a failed write and a record
    // with only zero amounts.
    return fnAggiornaRecordEsonero190(fd, r, false) == 0 ? 1 : 0;
}

int fnScriviEsonero190Lavoratore(const char* parametri, int azienda, const char* supplementari,
                                 const char* mtele, const char* teleR,
                                 const char* importoAggiuntivo, const char* codice) {
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    // An archive that cannot be opened gives 0, the same answer as when no row was written.
    if (!archivio) return 0;
    const int fd = archivio.handle();
    std::vector<char> base = recordBase(mtele, teleR);
    // A code given by the caller replaces the search by type altogether, and the second code then
    // stays blank.
    if (codice != nullptr)
        impostaCodice(pds::posto(base.data(), es::ES_CODICE), codice);
    else
        sbCodiciEsonero190(azienda, teleR, base.data());
    const int tipo = pds::intero(teleR, tr::TR_TIPO_ESONERO);
    const int mese = pds::intero(teleR, tr::TR_MESE), anno = pds::intero(teleR, tr::TR_ANNO);
    bool scrittoTipologia = false;
    for (int k = 1; k <= 12; ++k) {
        // The kinds are bits of a mask: kind 1 is 1, kind 9 is 256. A kind without event amounts
        // gets no row.
        if (fnHaImportiEventi(teleR, 1 << (k - 1), 0) == 0) continue;
        // Each kind starts from a fresh copy, so a year or row number changed for one kind does
        // not reach the next.
        std::vector<char> r = base;
        pds::setIntero(r.data(), es::ES_RIGA, k);
        azzeraImporti(r.data());
        for (int i = 0; i < 5; ++i)
            copiaDecimale(r.data(), *IMPORTI[i], teleR, IMPORTI_EVENTO[i](k));
        // The branches are tried in order and the first that applies settles the year, so this one
        // prevails for kinds 9 and 10 even when a later condition also holds.
        if ((k == 9 || k == 10) && annoSpeciale2020(parametri, supplementari, teleR, k, tipo)) {
            pds::setIntero(r.data(), es::ES_ANNO, k == 9 ? 2018 : 2019);
            // Row 0 keeps these records apart from the rows numbered by kind. They are written
            // without the merge of fnAggiornaRecordEsonero190.
            pds::setIntero(r.data(), es::ES_RIGA, 0);
            if (fnScriviRecord(fd, r.data(), percorso.c_str()) == 0) scrittoTipologia = true;
        } else if ((tipo == 29 || tipo == 30) && anno == 2022 && mese == 1) {
            // In the January 2022 declaration the event amounts of types 29 and 30 go under 2021,
            // while the month's own row below keeps 2022.
            if (fnScriviEsonero190Anno(fd, teleR, r.data(), 2021) != 0) scrittoTipologia = true;
        } else if (fnIsTipo2930Settembre2023(mese, anno, tipo) != 0 ||
                   fnIsTipo3132Settembre2023(mese, anno, tipo) != 0) {
            // The year depends on the kind: k = 6 is filed under 2023, k = 7 under 2022.
            if (fnScriviEsonero190Anno(fd, teleR, r.data(), ANNI_COPIA[k - 1]) != 0)
                scrittoTipologia = true;
        } else if (fnAggiornaRecordEsonero190(fd, r.data(), tipo == 23) == 0) {
            scrittoTipologia = true;
        }
    }
    // The month's row starts again from the base record, with the year of the tele_r record
    // whatever the kinds above used.
    std::vector<char> m = base;
    pds::setIntero(m.data(), es::ES_RIGA, mese);
    azzeraImporti(m.data());
    copiaDecimale(m.data(), es::ES_IMPORTO_A, teleR, tr::TR_QUOTA_ESONERO);
    copiaDecimale(m.data(), es::ES_IMPORTO_B, teleR, tr::TR_DISPONIBILE_ESONERO);
    copiaDecimale(m.data(), es::ES_IMPORTO_C, teleR, tr::TR_APPLICATO_ESONERO);
    // Copied without a null check, so the caller must pass a decimal of the field's full width
    // even when there is nothing to add.
    std::memcpy(pds::posto(m.data(), es::ES_IMPORTO_F), importoAggiuntivo,
                es::ES_IMPORTO_F.lunghezza);
    copiaDecimale(m.data(), es::ES_IMPORTO_D, teleR, tr::TR_ECCEDENZA_ESONERO);
    copiaDecimale(m.data(), es::ES_IMPORTO_E, teleR, tr::TR_RIPORTO_ESONERO);
    // These four are progressive amounts, which suits the merge: it replaces G to J instead of
    // adding them up.
    copiaDecimale(m.data(), es::ES_IMPORTO_G, teleR, tr::TR_PROGRESSIVO_1637);
    copiaDecimale(m.data(), es::ES_IMPORTO_H, teleR, tr::TR_PROGRESSIVO_1644);
    copiaDecimale(m.data(), es::ES_IMPORTO_I, teleR, tr::TR_PROGRESSIVO_1658);
    copiaDecimale(m.data(), es::ES_IMPORTO_J, teleR, tr::TR_PROGRESSIVO_1665);
    // A month's row with zero amounts is refused by the update, so the answer then depends on
    // whether at least one kind's row was written.
    if (fnAggiornaRecordEsonero190(fd, m.data(), false) == 0) return 1;
    return scrittoTipologia ? 1 : 0;
}

}  // namespace kal::filing
