/*
 * Writes the day records belonging to one pay-data record into the XML export.
 * sbEsportaGiorniCalendario builds a start key in the day record, positions with Requery and walks
 * on with MoveNext while the key fields stay the same. Each real day goes to
 * sbEsportaGiornoCalendario, which copies it into the engine's record 15 and exports the sections
 * in a fixed order. In the CIG flow fnCercaCalendarioUniemensCig first decides which month is
 * walked. The same day record serves as search key and as read position, so it must be filled
 * again before every walk.
 */
#include "filing_desk/file/calendario_giornaliero_uniemens.hpp"

#include <fmt/format.h>

#include <array>

namespace kal::desk {

namespace {

// The fields that must stay equal during a walk. The day, TCGGIORNO, is left out on purpose: with
// it the walk would stop at the first record whose day is not 0.
constexpr std::array<std::string_view, 7> campiChiave = {
    "TCGTR_PER", "TCGANNO", "TCGMESE", "TCGMATRINPS", "TCGCFDIP", "TCGNUMELE", "TCGDATRET"};

// A field the record lacks reads as an empty text here and as 0 in intero, and the two setters
// below ignore it, so a missing field raises no error.
std::string testo(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Valore() : std::string();
}

long intero(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Intero() : 0;
}

void imposta(toolbox::AISRecord& r, std::string_view campo, std::string_view valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaValore(valore);
}

void impostaIntero(toolbox::AISRecord& r, std::string_view campo, long valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaIntero(valore);
}

// The start key of the days of the pay-data record: family and month letter, the period, the
// pay-data record's position, worker, element and pay-data number, day 0.
void chiaveGiorni(toolbox::AISRecord& giorno, const toolbox::AISRecord& datiRetributivi,
                  const std::string& tipo, long anno, long mese) {
    giorno.Svuota();
    imposta(giorno, "TCGTR_PER", tipo);
    impostaIntero(giorno, "TCGANNO", anno);
    impostaIntero(giorno, "TCGMESE", mese);
    imposta(giorno, "TCGMATRINPS", testo(datiRetributivi, "TRMATRINPS"));
    imposta(giorno, "TCGCFDIP", testo(datiRetributivi, "TRCFDIP"));
    impostaIntero(giorno, "TCGNUMELE", intero(datiRetributivi, "TRNUMELE"));
    impostaIntero(giorno, "TCGDATRET", intero(datiRetributivi, "TRDATRET"));
    impostaIntero(giorno, "TCGGIORNO", 0);
}

using ValoriChiave = std::array<std::string, campiChiave.size()>;

// The key is read back from the record after it was filled, so both sides of the later comparison
// have the record's own form of each value.
ValoriChiave valoriChiave(const toolbox::AISRecord& giorno) {
    ValoriChiave v;
    for (std::size_t i = 0; i < campiChiave.size(); ++i)
        v[i] = testo(giorno, campiChiave[i]);
    return v;
}

bool stessaChiave(const toolbox::AISRecord& giorno, const ValoriChiave& chiave) {
    return valoriChiave(giorno) == chiave;
}

// The four fields of an event slot.
std::array<std::string, 4> campiSlot(int slot) {
    // Slot 2 gives TCGEVE2COD, TCGEVE2ORE, TCGEVE2ID and TCGEVE2TIP. The order matters: the export
    // tests index 0 for a filled slot and treats index 1 as a decimal.
    return {fmt::format("TCGEVE{}COD", slot), fmt::format("TCGEVE{}ORE", slot),
            fmt::format("TCGEVE{}ID", slot), fmt::format("TCGEVE{}TIP", slot)};
}

bool esporta(xml::MotoreEsportazioneXml& motore, const std::string& nome, int modo) {
    bool esito = false;
    motore.EsportaSezione(nome, modo, esito);
    return esito;
}

}  // namespace

bool fnIsTipoLavoroCoperturaZero(const toolbox::AISRecord& record) {
    static constexpr std::array<std::string_view, 7> tipi = {"SC", "SY", "SR", "SX",
                                                             "SI", "ST", "SZ"};
    const std::string tipo = testo(record, "TRRTIPLAV");
    for (std::string_view t : tipi)
        if (tipo == t) return true;
    return false;
}

bool fnCercaCalendarioUniemensCig(toolbox::AISRecord& giorno,
                                  const toolbox::AISRecord& datiRetributivi, std::string& lettera,
                                  long& anno, long& mese) {
    for (const char* l : {"C", "P"}) {
        long a = intero(datiRetributivi, "TRANNO");
        long m = intero(datiRetributivi, "TRMESE");
        // The month is advanced only for "P", as the && stops earlier for "C". A record of 12/2023
        // is searched as "UC" 12/2023, then as "UP" 1/2024.
        if (*l == 'P' && ++m > 12) {
            m = 1;
            ++a;
        }
        chiaveGiorni(giorno, datiRetributivi, std::string("U") + l, a, m);
        // Taken before Requery, because the walk reads other records into giorno and would
        // otherwise overwrite the values to compare with.
        const ValoriChiave chiave = valoriChiave(giorno);
        for (int stato = giorno.Requery(); stato == 0 && stessaChiave(giorno, chiave);
             stato = giorno.MoveNext()) {
            // Records with day 0 are passed over, so a month that holds nothing else counts as
            // empty and the search goes on.
            if (intero(giorno, "TCGGIORNO") > 0) {
                lettera = l;
                anno = a;
                mese = m;
                return true;
            }
        }
    }
    return false;
}

void sbEsportaGiornoCalendario(xml::MotoreEsportazioneXml& motore, const toolbox::AISRecord& giorno,
                               std::string_view suffisso, bool uniemensCig) {
    auto* r15 = motore.RecordMappa(15);
    if (r15 == nullptr) return;
    r15->Svuota();
    // The day is worked on as a copy in record 15; the changes made below to coverage and slot 1
    // do not touch the caller's record.
    r15->ImpostaBuffer(giorno.Buffer());
    const std::string s(suffisso);
    esporta(motore, "GiornoRetr" + s, 0);
    esporta(motore, "GG" + s, 1);
    esporta(motore, "Lavorato" + s, 1);
    if (uniemensCig) {
        const auto* r5 = motore.RecordMappa(5);
        const auto* tipCop = r15->Campo("TCGTIPCOP");
        // The "0" is put in only when all the conditions hold: a listed work kind in record 5,
        // TCGLAV equal to "N" and an empty coverage type. It has to happen before the coverage
        // section is exported.
        if (r5 != nullptr && fnIsTipoLavoroCoperturaZero(*r5) && testo(*r15, "TCGLAV") == "N" &&
            tipCop != nullptr && tipCop->Vuoto())
            imposta(*r15, "TCGTIPCOP", "0");
    }
    esporta(motore, "TipoCoperturaGiorn" + s, 1);
    const xml::SezioneEsportazione* evento = motore.Mappa().Sezione("EventoGiorn" + s);
    if (evento == nullptr) return;
    const auto primo = campiSlot(1);
    // With slots 1 and 3 filled, slot 1 is written as it stands, slot 2 is skipped, and the four
    // fields of slot 3 are copied over slot 1 and written from there. Overwriting slot 1 loses
    // nothing, since its own turn has passed.
    for (int i = 1; i <= evento->NumeroOccorrenze(); ++i) {
        const auto slot = campiSlot(i);
        const auto* codice = r15->Campo(slot[0]);
        if (codice == nullptr || codice->Vuoto()) continue;
        if (i > 1)
            for (std::size_t k = 0; k < slot.size(); ++k) {
                auto* destinazione = r15->Campo(primo[k]);
                const auto* origine = r15->Campo(slot[k]);
                if (destinazione == nullptr || origine == nullptr) continue;
                // Index 1 is the ORE field, which is carried over as a decimal; the other three go
                // as text.
                if (k == 1)
                    destinazione->ImpostaDecimale(origine->Decimale());
                else
                    destinazione->ImpostaValore(origine->Valore());
            }
        esporta(motore, "EventoGiorn" + s, 5);
    }
}

void sbEsportaGiorniCalendario(xml::MotoreEsportazioneXml& motore, toolbox::AISRecord& giorno,
                               const toolbox::AISRecord& datiRetributivi,
                               std::string_view nomeSezione, bool uniemensCig) {
    const bool mesePrecedente = nomeSezione.ends_with("MP");
    const std::string suffisso = mesePrecedente ? "MP" : "";
    // For the ordinary flow "GiornoRetrMP" gives the key "AP" and "GiornoRetr" gives "AC", both
    // with the pay-data record's own year and month.
    std::string lettera = mesePrecedente ? "P" : "C";
    long anno = intero(datiRetributivi, "TRANNO");
    long mese = intero(datiRetributivi, "TRMESE");
    // On success the search replaces letter, year and month, while the suffix still follows the
    // section's name. If no day is found, nothing is written.
    if (uniemensCig && !fnCercaCalendarioUniemensCig(giorno, datiRetributivi, lettera, anno, mese))
        return;
    // Needed again after the search, which leaves giorno on the day it found and not on the start
    // key.
    chiaveGiorni(giorno, datiRetributivi, (uniemensCig ? "U" : "A") + lettera, anno, mese);
    const ValoriChiave chiave = valoriChiave(giorno);
    for (int stato = giorno.Requery(); stato == 0 && stessaChiave(giorno, chiave);
         stato = giorno.MoveNext())
        if (intero(giorno, "TCGGIORNO") > 0)
            sbEsportaGiornoCalendario(motore, giorno, suffisso, uniemensCig);
}

}  // namespace kal::desk
