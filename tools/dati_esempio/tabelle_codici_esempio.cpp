#include "tools/dati_esempio/tabelle_codici_esempio.hpp"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/descriptors/base/alici3.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/tabcld.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/lav/codcnel.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/ctcla.hpp"
#include "platform/descriptors/lav/ctclacp.hpp"
#include "platform/descriptors/lav/tipol.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

using generatore::scriviArchivio;
using pds::Record;

struct Comune {
    std::string_view codice, nome, provincia, cap;
};

// Rome and the municipalities of its belt by their cadastral codes, Milan, and the foreign
// countries under their "Z" codes (no province, no postal code). Every name fits the 30
// characters that the readers of the table take.
constexpr Comune COMUNI[] = {
    {"H501", "ROMA", "RM", "00100"},
    {"M297", "FIUMICINO", "RM", "00054"},
    {"M272", "CIAMPINO", "RM", "00043"},
    {"D773", "FRASCATI", "RM", "00044"},
    {"E263", "GUIDONIA MONTECELIO", "RM", "00012"},
    {"L182", "TIVOLI", "RM", "00019"},
    {"G811", "POMEZIA", "RM", "00071"},
    {"F205", "MILANO", "MI", "20100"},
    {"Z110", "FRANCIA", "", ""},
    {"Z112", "GERMANIA", "", ""},
    {"Z129", "ROMANIA", "", ""},
};

std::vector<Record> comuni() {
    namespace co = pds::comuni;
    std::vector<Record> righe;
    for (const Comune& c : COMUNI) {
        Record r(co::tracciato);
        r.setTesto(co::CO_CODICE, c.codice);
        r.setTesto(co::CO_NOME, c.nome);
        r.setTesto(co::CO_PROVINCIA, c.provincia);
        r.setTesto(co::CO_CAP, c.cap);
        righe.push_back(std::move(r));
    }
    return righe;
}

// The third extension of the municipalities, one record for each municipality of the table: none
// of the sample's was suppressed or merged into another, so each names no successor.
std::vector<Record> estensioniComuni() {
    namespace a3 = pds::alici3;
    std::vector<Record> righe;
    for (const Comune& c : COMUNI) {
        Record r(a3::tracciato);
        r.setTesto(a3::ALI3_CODICE, c.codice);
        righe.push_back(std::move(r));
    }
    return righe;
}

// The metalworking industry's contract: the INPS code the declarations carried up to November
// 2021 and its national-contracts code (CNEL archive) written from December 2021.
std::vector<Record> codiciContratto() {
    namespace cc = pds::codcontr;
    Record r(cc::tracciato);
    r.setTesto(cc::CC_TIPO, "A");
    r.setTesto(cc::CC_CODICE, "011");
    r.setTesto(cc::CC_CODICE_UNIEMENS, "C011");
    return {r};
}

// The national contracts of the CNEL archive: metalworking industry, the tertiary sector, the
// managers of the companies producing goods and services (the industry managers' contract) and
// the lyric-symphonic foundations (the orchestra players of the entertainment companies).
std::vector<Record> contrattiCnel() {
    namespace cn = pds::codcnel;
    std::vector<Record> righe;
    for (std::string_view codice : {"C011", "H011", "V012", "G369"}) {
        Record r(cn::tracciato);
        r.setTesto(cn::CNEL_TREC, "A");
        r.setTesto(cn::CNEL_COD, codice);
        righe.push_back(std::move(r));
    }
    return righe;
}

struct Voce {
    std::string_view codice, descrizione;
};

// The citizenships of the declaration (table "D"): Italian as INPS codes it, the others by the
// ISTAT code of the country.
constexpr Voce CITTADINANZE[] = {
    {"000", "ITALIANA"}, {"201", "ALBANESE"}, {"215", "FRANCESE"},
    {"216", "TEDESCA"},  {"235", "RUMENA"},   {"436", "MAROCCHINA"},
};

std::vector<Record> cittadinanze() {
    namespace ct = pds::ctcla;
    std::vector<Record> righe;
    for (const Voce& v : CITTADINANZE) {
        Record r(ct::tracciato);
        r.setTesto(ct::CTCLA_TR, "D");
        r.setTesto(ct::CTCLA_COD, v.codice);
        r.setTesto(ct::CTCLA_DES, v.descrizione);
        righe.push_back(std::move(r));
    }
    return righe;
}

// Professional qualifications of the national classification of occupations, those of the
// sample's clerks and a few of their colleagues.
constexpr Voce QUALIFICHE_PROFESSIONALI[] = {
    {"4.1.1.1.0", "Addetti a funzioni di segreteria"},
    {"4.1.1.2.0", "Addetti agli affari generali"},
    {"3.3.1.2.1", "Contabili"},
    {"2.2.1.1.1", "Ingegneri meccanici"},
};

std::vector<Record> qualificheProfessionali() {
    namespace cp = pds::ctclacp;
    std::vector<Record> righe;
    for (const Voce& v : QUALIFICHE_PROFESSIONALI) {
        Record r(cp::tracciato);
        r.setTesto(cp::CTCLACP_TR, "C");
        r.setTesto(cp::CTCLACP_COD, v.codice);
        r.setTesto(cp::CTCLACP_DES, v.descrizione);
        righe.push_back(std::move(r));
    }
    return righe;
}

// The worker categories of the declaration: section "A" the kind of worker, "B" the working
// time, "C" the kind of contract.
struct Qualifica {
    std::string_view sezione, codice, descrizione;
};
constexpr Qualifica QUALIFICHE[] = {
    {"A", "1", "Operaio"},
    {"A", "2", "Impiegato"},
    {"A", "3", "Dirigente"},
    {"B", "F", "Tempo pieno"},
    {"B", "P", "Part-time orizzontale"},
    {"B", "V", "Part-time verticale"},
    {"B", "M", "Part-time misto"},
    {"C", "D", "Tempo determinato"},
    {"C", "I", "Tempo indeterminato"},
    {"C", "S", "Stagionale"},
};

std::vector<Record> qualifiche() {
    namespace tq = pds::tqual;
    std::vector<Record> righe;
    for (const Qualifica& q : QUALIFICHE) {
        Record r(tq::tracciato);
        r.setTesto(tq::TQL_TIPO, q.sezione);
        r.setTesto(tq::TQL_CATEGORIA, q.codice);
        r.setTesto(tq::TQL_DESCRIZIONE, q.descrizione);
        righe.push_back(std::move(r));
    }
    return righe;
}

// The ordinary contribution type of the sample's workers.
std::vector<Record> tipiContribuzione() {
    namespace tc = pds::tabcld;
    Record r(tc::tracciato);
    r.setTesto(tc::TABCLDTREC, "A");
    r.setTesto(tc::TABCLDCOD, "00");
    r.setTesto(tc::TABCLD_DESCRIZIONE, "Contribuzione piena, senza agevolazioni");
    return {r};
}

// The worker types: the ordinary worker's, of none of the particular types, and the
// entertainment and sport worker types, each described by its group.
constexpr Voce TIPI_LAVORATORE[] = {
    {"0", "Lavoratore senza tipologia particolare"},
    {"SC", "Lavoratori dello spettacolo"},
    {"SY", "Lavoratori dello spettacolo"},
    {"SR", "Tersicorei e ballerini"},
    {"SX", "Tersicorei e ballerini"},
    {"SI", "Interpreti"},
    {"SE", "Lavoratori sportivi"},
    {"SP", "Lavoratori sportivi"},
    {"SF", "Lavoratori sportivi"},
    {"ST", "Lavoratori sportivi"},
    {"SZ", "Lavoratori sportivi"},
};

std::vector<Record> tipiLavoratore() {
    namespace tl = pds::tipol;
    std::vector<Record> righe;
    for (const Voce& v : TIPI_LAVORATORE) {
        Record r(tl::tracciato);
        r.setTesto(tl::TIPOL_TREC, "L");
        r.setTesto(tl::TIPOL_COD, v.codice);
        r.setTesto(tl::TIPOL_DESCRIZIONE, v.descrizione);
        righe.push_back(std::move(r));
    }
    return righe;
}

}  // namespace

int scriviTabelleCodici() {
    int esito = 0;
    esito |= scriviArchivio("/usr/base/comuni", pds::comuni::tracciato, comuni());
    esito |= scriviArchivio("/usr/base/alici3", pds::alici3::tracciato, estensioniComuni());
    esito |= scriviArchivio("/usr/lav/base/codcontr", pds::codcontr::tracciato, codiciContratto());
    esito |= scriviArchivio("/usr/lav/base/codcnel", pds::codcnel::tracciato, contrattiCnel());
    esito |= scriviArchivio("/usr/lav/base/ctcla", pds::ctcla::tracciato, cittadinanze());
    esito |=
        scriviArchivio("/usr/lav/base/ctclacp", pds::ctclacp::tracciato, qualificheProfessionali());
    esito |= scriviArchivio("/usr/base/tqual", pds::tqual::tracciato, qualifiche());
    esito |= scriviArchivio("/usr/base/tabcld", pds::tabcld::tracciato, tipiContribuzione());
    esito |= scriviArchivio("/usr/lav/base/tipol", pds::tipol::tracciato, tipiLavoratore());
    return esito;
}

}  // namespace kal::strumenti
