#pragma once
// The conditions a causal must meet to agree with a typology, written as short texts so that the
// rules stay one table of data: properties of the causal compared with values, joined by "&"
// (all must hold) and "|" (one is enough, "&" binding first), negated by "!", grouped in
// parentheses.
//
//   FldTipoRegistroIVA=16,32       the property has one of the values
//   FldTipoMovimento#32            the property has any other value
//   FldNotaDiVariazione            the property is true (not zero)
//   TipoAttivita#2                 the selector's activity compared as a property
//   Blindata                       the selector's own record holds "B" in CABLINDATA
//   ProvaBeniUsati                 the used-goods test accepts the causal's used-goods code
//   ProvaAgenzieDiViaggio          the travel-agency test accepts its travel-agency code
//   SeiFlagFalsi                   the six suspended, cash, 12-month and split-payment flags false
//   CinqueFlagFalsi                the same five without the suspended-invoice flag

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kal::archivi {

// What a condition reads: the causal the selector holds, read afresh at every comparison.
class CausaleInVerifica {
  public:
    virtual ~CausaleInVerifica() = default;
    // The value of the causal object's property named `nome` ("FldTipoRegistroIVA"); a true
    // Boolean property gives a value other than 0.
    virtual long long proprieta(std::string_view nome) = 0;
    // The field `nome` of the selector's own record, as text.
    virtual std::string campoSelettore(std::string_view nome) = 0;
    // The activity type the caller set on the selector (0 when never set).
    virtual int tipoAttivita() = 0;
    virtual bool provaBeniUsati() = 0;
    virtual bool provaAgenzieDiViaggio() = 0;
};

class CondizioneCausale {
  public:
    // Reads the condition text; a text that does not follow the grammar above raises
    // std::invalid_argument naming the place.
    explicit CondizioneCausale(std::string_view testo);
    ~CondizioneCausale();
    CondizioneCausale(CondizioneCausale&&) noexcept;
    CondizioneCausale& operator=(CondizioneCausale&&) noexcept;

    // Whether the causal meets the condition. The used-goods and travel-agency tests the condition
    // names are run once, before any property is compared (travel agencies first), whatever the
    // rest of the condition yields: a first run loads the list of causals of its scheme.
    bool verificata(CausaleInVerifica& causale) const;

    // The property names the condition compares, in order of appearance, each once.
    const std::vector<std::string>& proprieta() const;

    // A node of the read condition (opaque outside its reader).
    struct Nodo;

  private:
    std::unique_ptr<Nodo> radice_;
    std::vector<std::string> proprieta_;
    bool usaBeniUsati_ = false;
    bool usaAgenzieDiViaggio_ = false;
    friend class LettoreCondizione;
};

}  // namespace kal::archivi
