/*
 * Turns a posting's section number and pass into an archive group, and derives from it the archive
 * path, the key of the record to build, the test of a record already read and the number of a new
 * one. The four functions that take a posting each call instradamentoSezione afresh, so its lists
 * are the one place that assigns a section to a group. Results travel in the VoceDM10: numbering
 * in the tele_da, tele_cig, tele_rv, tele_s and telrvtmp groups works on the record and path held
 * there, so both must be prepared first. Comparison changes neither the posting nor the record.
 */
#include "filing_engine/posting/sezioni_dm10.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/fusione_voci.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// The archives of the sections share the key of the declaration records: kind, month, year and
// INPS position, then the worker, his progressive and two further progressives (as in tele_r).
namespace tr = pds::tele_r;

using G = GruppoSezione;

bool tra(int s, int da, int a) {
    return s >= da && s <= a;
}

bool unoDi(int s, std::initializer_list<int> elenco) {
    for (int e : elenco)
        if (s == e) return true;
    return false;
}

// The second letter goes out through `seconda`, which stays untouched for an unlisted section, so
// the caller presets it to a blank. Several sections share a kind: 16, 19, 22 and 24 give "CC", 6
// and 13 give "QV", 5 and 201 give "RT". Sections 2 and 3 both give "FI" and are told apart by a
// sign field in the record.
char letteraTeleDA(int s, char* seconda) {
    struct Tipo {
        int sezione;
        const char* tipo;
    };
    static constexpr Tipo tipi[] = {{1, "IS"},  {2, "FI"},  {3, "FI"},  {4, "VT"},  {5, "RT"},
                                    {6, "QV"},  {13, "QV"}, {7, "BV"},  {8, "BR"},  {9, "AD"},
                                    {10, "AC"}, {11, "RS"}, {16, "CC"}, {19, "CC"}, {22, "CC"},
                                    {24, "CC"}, {201, "RT"}};
    for (const auto& t : tipi)
        if (t.sezione == s) {
            *seconda = t.tipo[1];
            return t.tipo[0];
        }
    return ' ';
}

// No letter occurs twice, so the letter alone separates the sections within the archive. A section
// added to the tele_rv branch of instradamentoSezione needs an entry here as well, or its records
// get a blank kind.
char letteraTeleRV(int s) {
    struct Lettera {
        int sezione;
        char lettera;
    };
    static constexpr Lettera lettere[] = {
        {12, 'A'},  {107, 'D'}, {108, 'E'}, {109, 'F'}, {113, 'G'},  {114, 'H'},
        {115, 'I'}, {116, 'P'}, {117, 'Q'}, {118, 'S'}, {119, 'T'},  {120, 'J'},
        {121, 'L'}, {123, 'N'}, {124, 'O'}, {140, 'V'}, {9001, 'R'}, {9002, 'U'}};
    for (const auto& l : lettere)
        if (l.sezione == s) return l.lettera;
    return ' ';
}

// The groups whose key names a worker. Their second kind byte comes from the posting's TipoChiave
// instead of the routing, both when a key is built and when a record is compared.
bool gruppoLavoratore(G g) {
    return g == G::TeleR || g == G::TeleP || g == G::TeleRV || g == G::TeleS || g == G::TelRVTmp;
}

const char* nomeArchivio(G g) {
    switch (g) {
        case G::TeleDA:
            return "tele_da";
        case G::TeleCig:
            return "tele_cig";
        case G::TeleR:
            return "tele_r";
        case G::TeleP:
            return "tele_p";
        case G::TeleRV:
            return "tele_rv";
        case G::TeleS:
            return "tele_s";
        case G::TelRVTmp:
            return "telrvtmp";
        case G::Nessuno:
            break;
    }
    return "";
}

}  // namespace

// A section in none of the lists keeps the defaults and so has group Nessuno. Section 201 is the
// one that depends on the pass: pass 1 gives tele_da with kind "RT" and layout 12, pass 2 gives
// tele_p with kind 'P' and layout 6, and any other pass gives no archive.
InstradamentoSezione instradamentoSezione(int s, int passo) {
    InstradamentoSezione i;
    auto imposta = [&](G g, char a, char b, int lunghezza, int layout) {
        i.gruppo = g;
        i.tipo[0] = a;
        i.tipo[1] = b;
        i.lunghezza = lunghezza;
        i.layout = layout;
    };
    if ((tra(s, 1, 11) || unoDi(s, {13, 16, 19, 22, 24}) || (s == 201 && passo == 1))) {
        char b = ' ';
        const char a = letteraTeleDA(s, &b);
        imposta(G::TeleDA, a, b, 2048, 12);
    } else if (unoDi(s, {15, 17, 18, 20, 21, 23, 25})) {
        imposta(G::TeleCig, 'A', unoDi(s, {15, 18, 21}) ? 'D' : 'C', 2048, 17);
    } else if (unoDi(s, {101, 103, 104, 105, 106, 110, 111, 112, 122, 142, 144, 150}) ||
               tra(s, 129, 138)) {
        imposta(G::TeleR, 'R', ' ', 2048, 5);
    } else if (unoDi(s, {102, 125, 126, 139, 143, 151, 9004, 9005, 9006}) || tra(s, 145, 149) ||
               (s == 201 && passo == 2)) {
        imposta(G::TeleP, 'P', ' ', 2048, 6);
    } else if (unoDi(s, {12, 107, 108, 109, 123, 124, 140, 9001, 9002}) || tra(s, 113, 121)) {
        imposta(G::TeleRV, letteraTeleRV(s), ' ', 512, 9);
    } else if (unoDi(s, {127, 128, 9003})) {
        imposta(G::TeleS, s == 127 ? 'F' : (s == 128 ? 'G' : 'H'), ' ', 512, 7);
    } else if (unoDi(s, {10124, 10140})) {
        // The letters, length and layout equal those of sections 124 and 140, so the records have
        // the same form as in tele_rv and only the archive differs.
        imposta(G::TelRVTmp, s == 10124 ? 'O' : 'V', ' ', 512, 9);
    }
    return i;
}

// The temporary archive lies under HOME whatever the company; the others lie in the company's
// directory, whose number is padded to four digits. Company 12 with section 101 gives
// /usr/lav/0012/tele_r.
void fnPathArchivioSezione(VoceDM10* voce) {
    const InstradamentoSezione i = instradamentoSezione(voce->Sezione, voce->Passo);
    std::string percorso;
    if (i.gruppo == G::TelRVTmp) {
        percorso = env::KalGetEnv32("HOME") + "/" + nomeArchivio(i.gruppo);
    } else if (i.gruppo != G::Nessuno) {
        char p[64];
        std::snprintf(p, sizeof p, "/usr/lav/%04d/%s", voce->Azienda, nomeArchivio(i.gruppo));
        percorso = p;
    }
    std::snprintf(voce->PathArchivio, sizeof voce->PathArchivio, "%s", percorso.c_str());
}

int fnImpostaRecordSezione(VoceDM10* voce) {
    const InstradamentoSezione i = instradamentoSezione(voce->Sezione, voce->Passo);
    if (i.gruppo == G::Nessuno) return 0;
    char* r = voce->RecordArchivio;
    // Clears the whole buffer and not just the section's record length: a 512-byte record would
    // otherwise keep the tail of a 2048-byte one built there before.
    std::memset(r, 0, sizeof voce->RecordArchivio);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, i.lunghezza, i.layout) != 0) return 0;
    // Kind and key must follow the blank layout, which would overwrite them. When the layout fails
    // the function has already returned, with no key written.
    r[0] = i.tipo[0];
    r[1] = gruppoLavoratore(i.gruppo) ? voce->TipoChiave : i.tipo[1];
    // Sections 2 and 3 share the kind "FI"; this sign is what lets fnConfrontaRecordSezione tell
    // their records apart.
    if (voce->Sezione == 2) pds::setLettera(r, pds::tele_da::DA_SEGNO_SEZIONE, 'A');
    if (voce->Sezione == 3) pds::setLettera(r, pds::tele_da::DA_SEGNO_SEZIONE, 'R');
    pds::setIntero(r, tr::TR_MESE, voce->Mese);
    pds::setIntero(r, tr::TR_ANNO, voce->Anno);
    std::memcpy(pds::posto(r, tr::TR_POSIZIONE), voce->PosizioneInps, tr::TR_POSIZIONE.lunghezza);
    switch (i.gruppo) {
        case G::TeleDA:
            pds::setIntero(r, pds::tele_da::DA_PROGRESSIVO, 1);
            break;
        case G::TeleCig:
            // NumeroRecord is part of the key here and is compared later; the sequence is the
            // running number, which fnNuovoRecordSezione replaces.
            pds::setIntero(r, pds::tele_cig::CIG_PROGRESSIVO, voce->NumeroRecord);
            pds::setIntero(r, pds::tele_cig::CIG_SEQUENZA, 1);
            break;
        default:
            std::memcpy(pds::posto(r, tr::TR_LAVORATORE), voce->CodiceLavoratore,
                        tr::TR_LAVORATORE.lunghezza);
            pds::setIntero(r, tr::TR_PROGRESSIVO, voce->Progressivo);
            // Running numbers start at 1, which fnNuovoRecordSezione may raise. The third one is 0
            // for tele_r, and for tele_p it stays as the blank layout left it.
            pds::setIntero(r, tr::TR_PROGRESSIVO_2, 1);
            if (i.gruppo == G::TeleR) pds::setIntero(r, tr::TR_PROGRESSIVO_3, 0);
            if (i.gruppo == G::TeleRV || i.gruppo == G::TeleS || i.gruppo == G::TelRVTmp)
                pds::setIntero(r, tr::TR_PROGRESSIVO_3, 1);
            break;
    }
    return 1;
}

// Goes from the key to the item. Any difference in the key gives 2, whether the record's value is
// lower or higher; 3 is given only once the whole key agrees. The running numbers are not part of
// the key test, so records that differ in them alone can all match.
int fnConfrontaRecordSezione(const VoceDM10* voce, const char* record, int soloChiave) {
    const InstradamentoSezione i = instradamentoSezione(voce->Sezione, voce->Passo);
    if (i.gruppo == G::Nessuno) return 2;
    const bool lavoratore = gruppoLavoratore(i.gruppo);
    const char* tipo = pds::posto(record, tr::TR_TIPO);
    if (tipo[0] != i.tipo[0] || (!lavoratore && tipo[1] != i.tipo[1])) return 2;
    if (pds::intero(record, tr::TR_ANNO) != voce->Anno ||
        pds::intero(record, tr::TR_MESE) != voce->Mese ||
        std::memcmp(pds::posto(record, tr::TR_POSIZIONE), voce->PosizioneInps,
                    tr::TR_POSIZIONE.lunghezza) != 0)
        return 2;
    if (i.gruppo == G::TeleCig &&
        pds::intero(record, pds::tele_cig::CIG_PROGRESSIVO) != voce->NumeroRecord)
        return 2;
    if (lavoratore && (tipo[1] != voce->TipoChiave ||
                       std::memcmp(pds::posto(record, tr::TR_LAVORATORE), voce->CodiceLavoratore,
                                   tr::TR_LAVORATORE.lunghezza) != 0 ||
                       pds::intero(record, tr::TR_PROGRESSIVO) != voce->Progressivo))
        return 2;

    const RegolaSezione* regola = regolaSezione(voce->Sezione, voce->Passo);
    // A section without a rule gets no item test here. The period test of section 9003 sits in
    // this block too, so `soloChiave` skips it along with code and text.
    if (!soloChiave && regola != nullptr) {
        if (regola->codice != nullptr && std::memcmp(pds::posto(record, *regola->codice),
                                                     voce->Codice, regola->codice->lunghezza) != 0)
            return 3;
        if (regola->testo != nullptr) {
            if (voce->Sezione == 131) {
                // The text holds a 2-byte number; a blank text matches any record.
                if (!(voce->Testo[0] == ' ' && voce->Testo[1] == ' ') &&
                    pds::intero(record, tr::TR_PROGRESSIVO_2) != core::caricaInt16(voce->Testo))
                    return 3;
            } else if (std::memcmp(pds::posto(record, *regola->testo), voce->Testo,
                                   regola->testo->lunghezza) != 0) {
                return 3;
            }
        }
        // Valore1 is the year and Valore2 the month. The period counts only when both are set:
        // 2020 and 5 reject a record of month 4, while 2020 and 0 accept any period.
        if (voce->Sezione == 9003 && voce->Valore1 != 0 && voce->Valore2 != 0 &&
            (pds::intero(record, pds::tele_s::TSCBMESE) != voce->Valore2 ||
             pds::intero(record, pds::tele_s::TSCBANNO) != voce->Valore1))
            return 3;
    }
    // Applies even with `soloChiave`. Hours and days are kept in separate records: one that holds
    // 8 hours rejects a posting with 1 day, and one that holds days rejects a posting with hours.
    if (i.gruppo == G::TeleRV && fnIsVoceM7XX(voce)) {
        namespace rv = pds::tele_rv;
        if (!pds::dec(record, rv::RV_ORE_N).zero() && voce->Giorni != 0) return 3;
        if (pds::intero(record, rv::RV_GIORNI_N) != 0 && !core::Dec::carica(voce->Ore, 7).zero())
            return 3;
        // A blank qualifier in the posting accepts any record; otherwise the two must be equal.
        return voce->Qualificatore == ' ' ||
                       voce->Qualificatore == pds::lettera(record, rv::RV_QUALIFICATORE_N)
                   ? 1
                   : 3;
    }
    if (voce->Sezione == 2 && pds::lettera(record, pds::tele_da::DA_SEGNO_SEZIONE) != 'A') return 3;
    if (voce->Sezione == 3 && pds::lettera(record, pds::tele_da::DA_SEGNO_SEZIONE) != 'R') return 3;
    return 1;
}

// A number is stored in the record only when positive; on zero or a negative result the field
// keeps its value and the caller gets the result as it is.
int fnNuovoRecordSezione(VoceDM10* voce) {
    const InstradamentoSezione i = instradamentoSezione(voce->Sezione, voce->Passo);
    char* r = voce->RecordArchivio;
    int numero = 0;
    switch (i.gruppo) {
        case G::TeleDA:
            numero = fnProssimoProgressivoTeleDA(r, voce->PathArchivio);
            if (numero > 0) pds::setIntero(r, pds::tele_da::DA_PROGRESSIVO, numero);
            break;
        case G::TeleCig:
            numero = fnProssimoProgressivoTeleCig(r, voce->PathArchivio);
            if (numero > 0) pds::setIntero(r, pds::tele_cig::CIG_SEQUENZA, numero);
            break;
        case G::TeleRV:
        case G::TeleS:
        case G::TelRVTmp:
            numero = fnProssimoProgressivoTele(r, voce->PathArchivio);
            if (numero > 0) pds::setIntero(r, tr::TR_PROGRESSIVO_3, numero);
            break;
        case G::TeleR:
        case G::TeleP:
            // These two sections are routed to tele_p, so a key can be built and compared for
            // them, but they never start a new record.
            if (voce->Sezione == 9005 || voce->Sezione == 9006) return 0;
            // No archive is read for these groups: the number is fixed at 1.
            pds::setIntero(r, tr::TR_PROGRESSIVO_2, 1);
            numero = 1;
            break;
        case G::Nessuno:
            break;
    }
    return numero;
}

}  // namespace kal::filing
