#include "filing_engine/exemptions/archivio_esonero_190.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/driver/righe_stampa_arretrati.hpp"
#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/exemptions/tipi_esonero_settembre_2023.hpp"
#include "filing_engine/reconciliation/file_quadratura_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace es = eso190st;
using core::Dec;

constexpr const char* ARCHIVIO = "eso190st";
constexpr int LD = 7;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

// tele_r: worker key, exemption type and the month's own amounts.
constexpr int TR_MESE = 2;
constexpr int TR_ANNO = 4;
constexpr int TR_LAVORATORE = 16;
constexpr int TR_TIPO_ESONERO = 1692;
constexpr int TR_MESE_A = 1476;
constexpr int TR_MESE_B = 1483;
constexpr int TR_MESE_C = 1490;
constexpr int TR_MESE_D = 1497;
constexpr int TR_MESE_E = 1504;
constexpr int TR_MESE_G = 1637;
constexpr int TR_MESE_H = 1644;
constexpr int TR_MESE_I = 1658;
constexpr int TR_MESE_J = 1665;
// mtele: names, qualification and worker-type letter.
constexpr int MT_COGNOME = 34;
constexpr int MT_NOME = 64;
constexpr int MT_QUALIFICA = 200;
constexpr int MT_TIPO_LAVORATORE = 126;
// tele_rv items of kind "O": the code of the measure.
constexpr int RV_CODICE = 323;
constexpr int RV_CHIAVE_LAVORATORE = 34;  // kind, month, year, position, worker, element

// The twelve exemption kinds: the first of the five amounts of each block of the tele_r record
// (a-e, 7 bytes apart) and the year under which September and October 2023 declare them again.
struct Tipologia {
    int blocco;
    int annoCopia;
};
constexpr Tipologia TIPOLOGIE[12] = {{1511, 2023}, {1546, 2023}, {1694, 2023}, {1785, 2023},
                                     {1828, 2023}, {1870, 2023}, {1912, 2022}, {1947, 2022},
                                     {40, 2022},   {1982, 2022}, {2168, 2022}, {2203, 2022}};

constexpr int IMPORTI[] = {es::A, es::B, es::C, es::D, es::E, es::F, es::G, es::H, es::I, es::J};

int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
void impostaIntero(char* r, int o, int v) {
    core::salvaInt16(r + o, static_cast<int16_t>(v));
}
Dec decimale(const char* r, int o) {
    return campi::decimale(r, o);
}
void copiaDecimale(char* r, int o, const char* origine, int oo) {
    std::memcpy(r + o, origine + oo, LD);
}
bool codiceUguale(const char* campo, const char* codice) {
    return std::memcmp(campo, codice, es::LUNGHEZZA_CODICE) == 0;
}
void impostaCodice(char* campo, const char* codice) {
    std::memset(campo, ' ', es::LUNGHEZZA_CODICE);
    if (codice != nullptr) std::memcpy(campo, codice, std::strlen(codice));
}
void azzeraImporti(char* r) {
    for (int o : IMPORTI)
        Dec{}.salva(r + o, LD);
}

// The codes of the types declared by coded items: the pairs a tele_rv item's code may take, as
// the measure's code or as its second code.
struct CodiciDaVoci {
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
    if (!voci) return;
    std::vector<char> v(static_cast<std::size_t>(voci.lunghezzaRecord()), '\0');
    if (v.size() <= static_cast<std::size_t>(RV_CODICE + es::LUNGHEZZA_CODICE)) return;
    std::memcpy(v.data(), teleR, RV_CHIAVE_LAVORATORE);
    v[0] = 'O';
    impostaIntero(v.data(), 34, 0);
    impostaIntero(v.data(), 36, 0);
    for (int rc = voci.leggiDaChiave(v); rc == 0; rc = voci.leggiSuccessivo(v)) {
        if (v[0] != 'O' || v[1] != teleR[1] ||
            std::memcmp(v.data() + 2, teleR + 2, RV_CHIAVE_LAVORATORE - 2) != 0)
            break;
        const char* codice = v.data() + RV_CODICE;
        for (const char* k : c.codici)
            if (k != nullptr && codiceUguale(codice, k)) impostaCodice(record + es::CODICE, k);
        for (const char* k : c.secondi)
            if (k != nullptr && codiceUguale(codice, k))
                impostaCodice(record + es::SECONDO_CODICE, k);
    }
}

// The base of a worker's records: names, qualification and codes; amounts zero.
std::vector<char> recordBase(const char* mtele, const char* teleR) {
    std::vector<char> r(LUNGHEZZA_RECORD_ESO190ST, '\0');
    r[es::TIPO] = 'A';
    std::memcpy(r.data() + es::CODICE_FISCALE, teleR + TR_LAVORATORE, LUNGHEZZA_CODICE_FISCALE);
    impostaIntero(r.data(), es::ANNO, intero(teleR, TR_ANNO));
    std::memcpy(r.data() + es::COGNOME, mtele + MT_COGNOME, es::LUNGHEZZA_COGNOME);
    std::memcpy(r.data() + es::NOME, mtele + MT_NOME, es::LUNGHEZZA_NOME);
    impostaIntero(r.data(), es::QUALIFICA, intero(mtele, MT_QUALIFICA));
    r[es::TIPO_LAVORATORE] = mtele[MT_TIPO_LAVORATORE];
    r[es::TIPO_LAVORATORE + 1] = ' ';
    impostaCodice(r.data() + es::CODICE, nullptr);
    impostaCodice(r.data() + es::SECONDO_CODICE, nullptr);
    return r;
}

// Kinds 9 and 10 of a declaration of the 2020 windows belong to 2018 and 2019.
bool annoSpeciale2020(const char* parametri, const char* supplementari, const char* teleR,
                      int tipologia, int tipo) {
    if (supplementari == nullptr || tipo <= 0) return false;
    std::string p(parametri, LUNGHEZZA_PARAMETRI);
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, intero(teleR, TR_ANNO));
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, intero(teleR, TR_MESE));
    if (fnIsFinestraTipo19(p.data(), tipo) != 0 || fnIsFinestraTipi20_21(p.data(), tipo) != 0)
        return true;
    return tipologia == 10 && fnIsFinestraTipiCondizionati2020(p.data(), supplementari, tipo) != 0;
}

}  // namespace

int fnCreaArchivioEsonero190() {
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    sbCancellaFileArchivio(percorso.c_str());
    isam::DescrizioneChiave chiavi[2]{};
    chiavi[0].numeroParti = 6;
    chiavi[0].parti[0] = {isam::PARTE_CARATTERI, es::TIPO, 1};
    chiavi[0].parti[1] = {isam::PARTE_CARATTERI, es::CODICE_FISCALE, LUNGHEZZA_CODICE_FISCALE};
    chiavi[0].parti[2] = {isam::PARTE_INTERO, es::ANNO, 2};
    chiavi[0].parti[3] = {isam::PARTE_CARATTERI, es::CODICE, es::LUNGHEZZA_CODICE};
    chiavi[0].parti[4] = {isam::PARTE_CARATTERI, es::SECONDO_CODICE, es::LUNGHEZZA_CODICE};
    chiavi[0].parti[5] = {isam::PARTE_INTERO, es::RIGA, 2};
    chiavi[1].flag = isam::CHIAVE_DUPLICATI;
    chiavi[1].numeroParti = 4;
    chiavi[1].parti[0] = {isam::PARTE_CARATTERI, es::TIPO, 1};
    chiavi[1].parti[1] = {isam::PARTE_INTERO, es::ANNO, 2};
    chiavi[1].parti[2] = {isam::PARTE_CARATTERI, es::CODICE, es::LUNGHEZZA_CODICE};
    chiavi[1].parti[3] = {isam::PARTE_CARATTERI, es::SECONDO_CODICE, es::LUNGHEZZA_CODICE};
    const int fatto =
        isam::ais_build(percorso.c_str(), LUNGHEZZA_RECORD_ESO190ST, 0, chiavi, 2, 'C');
    const int fd = fatto == 0 ? isam::isamoo(percorso.c_str(), 'u', 'a') : -1;
    if (fd < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return fatto < 0 ? fatto : -1;
    }
    return fd;
}

int fnAggiornaRecordEsonero190(int fd, const char* record, bool sostituisci) {
    bool vuoto = true;
    for (int o : IMPORTI)
        if (!decimale(record, o).zero()) vuoto = false;
    if (vuoto) return 1;
    std::vector<char> esistente(record, record + LUNGHEZZA_RECORD_ESO190ST);
    if (isam::isamrk(fd, esistente.data(), 0) != 0) return isam::isamwa(fd, record);
    char* r = esistente.data();
    const auto somma = [&](int o) {
        campi::salvaDecimale(r, o, decimale(r, o) + decimale(record, o));
    };
    for (int o : {es::A, es::B}) {
        if (sostituisci)
            copiaDecimale(r, o, record, o);
        else
            somma(o);
    }
    for (int o : {es::C, es::F, es::D})
        somma(o);
    copiaDecimale(r, es::E, record, es::E);
    bool nuoviEventi = false;
    for (int o : {es::G, es::H, es::I, es::J})
        if (!decimale(record, o).zero()) nuoviEventi = true;
    if (nuoviEventi)
        for (int o : {es::G, es::H, es::I, es::J})
            copiaDecimale(r, o, record, o);
    return isam::isamrw(fd, r);
}

void sbCodiciEsonero190(int azienda, const char* teleR, char* record) {
    impostaCodice(record + es::CODICE, nullptr);
    impostaCodice(record + es::SECONDO_CODICE, nullptr);
    const int tipo = intero(teleR, TR_TIPO_ESONERO);
    if (tipo == 2) {
        const bool agricolo =
            fnEsoneroBiennaleTriennale_CodQualAgricoltura(intero(record, es::QUALIFICA), nullptr,
                                                          record[es::TIPO_LAVORATORE]) != 0;
        impostaCodice(record + es::CODICE, agricolo ? "BIAG" : "BIEN");
        impostaCodice(record + es::SECONDO_CODICE, agricolo ? "L703" : "L702");
        return;
    }
    for (const CodiciFissi& c : CODICI_FISSI)
        if (c.tipo == tipo) {
            impostaCodice(record + es::CODICE, c.codice);
            impostaCodice(record + es::SECONDO_CODICE, c.secondo);
            return;
        }
    for (const CodiciDaVoci& c : CODICI_DA_VOCI)
        if (c.tipo == tipo) {
            codiciDaVoci(azienda, teleR, c, record);
            return;
        }
}

int fnScriviEsonero190Anno(int fd, const char* teleR, const char* record, int anno) {
    std::vector<char> copia(LUNGHEZZA_RECORD_ESO190ST, '\0');
    char* r = copia.data();
    r[es::TIPO] = 'A';
    std::memcpy(r + es::CODICE_FISCALE, teleR + TR_LAVORATORE, LUNGHEZZA_CODICE_FISCALE);
    impostaIntero(r, es::ANNO, anno);
    impostaIntero(r, es::RIGA, intero(record, es::RIGA));
    std::memcpy(r + es::COGNOME, record + es::COGNOME, es::LUNGHEZZA_COGNOME + es::LUNGHEZZA_NOME);
    std::memcpy(r + es::QUALIFICA, record + es::QUALIFICA, es::SECONDO_CODICE + 4 - es::QUALIFICA);
    for (int o : {es::A, es::B, es::C, es::D, es::E, es::F})
        copiaDecimale(r, o, record, o);
    return fnAggiornaRecordEsonero190(fd, r, false) == 0 ? 1 : 0;
}

int fnScriviEsonero190Lavoratore(const char* parametri, int azienda, const char* supplementari,
                                 const char* mtele, const char* teleR,
                                 const char* importoAggiuntivo, const char* codice) {
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) return 0;
    const int fd = archivio.handle();
    std::vector<char> base = recordBase(mtele, teleR);
    if (codice != nullptr)
        impostaCodice(base.data() + es::CODICE, codice);
    else
        sbCodiciEsonero190(azienda, teleR, base.data());
    const int tipo = intero(teleR, TR_TIPO_ESONERO);
    const int mese = intero(teleR, TR_MESE), anno = intero(teleR, TR_ANNO);
    bool scrittoTipologia = false;
    for (int k = 1; k <= 12; ++k) {
        if (fnHaImportiEventi(teleR, 1 << (k - 1), 0) == 0) continue;
        std::vector<char> r = base;
        impostaIntero(r.data(), es::RIGA, k);
        azzeraImporti(r.data());
        const int blocco = TIPOLOGIE[k - 1].blocco;
        for (int i = 0; i < 5; ++i)
            copiaDecimale(r.data(), IMPORTI[i], teleR, blocco + LD * i);
        if ((k == 9 || k == 10) && annoSpeciale2020(parametri, supplementari, teleR, k, tipo)) {
            impostaIntero(r.data(), es::ANNO, k == 9 ? 2018 : 2019);
            impostaIntero(r.data(), es::RIGA, 0);
            if (fnScriviRecord(fd, r.data(), percorso.c_str()) == 0) scrittoTipologia = true;
        } else if ((tipo == 29 || tipo == 30) && anno == 2022 && mese == 1) {
            if (fnScriviEsonero190Anno(fd, teleR, r.data(), 2021) != 0) scrittoTipologia = true;
        } else if (fnIsTipo2930Settembre2023(mese, anno, tipo) != 0 ||
                   fnIsTipo3132Settembre2023(mese, anno, tipo) != 0) {
            if (fnScriviEsonero190Anno(fd, teleR, r.data(), TIPOLOGIE[k - 1].annoCopia) != 0)
                scrittoTipologia = true;
        } else if (fnAggiornaRecordEsonero190(fd, r.data(), tipo == 23) == 0) {
            scrittoTipologia = true;
        }
    }
    std::vector<char> m = base;
    impostaIntero(m.data(), es::RIGA, mese);
    azzeraImporti(m.data());
    copiaDecimale(m.data(), es::A, teleR, TR_MESE_A);
    copiaDecimale(m.data(), es::B, teleR, TR_MESE_B);
    copiaDecimale(m.data(), es::C, teleR, TR_MESE_C);
    std::memcpy(m.data() + es::F, importoAggiuntivo, LD);
    copiaDecimale(m.data(), es::D, teleR, TR_MESE_D);
    copiaDecimale(m.data(), es::E, teleR, TR_MESE_E);
    copiaDecimale(m.data(), es::G, teleR, TR_MESE_G);
    copiaDecimale(m.data(), es::H, teleR, TR_MESE_H);
    copiaDecimale(m.data(), es::I, teleR, TR_MESE_I);
    copiaDecimale(m.data(), es::J, teleR, TR_MESE_J);
    if (fnAggiornaRecordEsonero190(fd, m.data(), false) == 0) return 1;
    return scrittoTipologia ? 1 : 0;
}

}  // namespace kal::filing
