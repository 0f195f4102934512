/*
 * Keeps the tree of nodes, which own their children and components, and carries visibility down
 * it. Each change of activity or parent goes through Refresh, where Spread updates the shown flags
 * and collects the affected components before Sync fires their callbacks. Removal hands nodes to
 * the scene's lists, so that they outlive the callbacks still running in the frame.
 */
#include "platform/engine/Node.h"

#include "platform/engine/Fault.h"
#include "platform/engine/Scene.h"

Node& Node::AddChild(std::string childName, Vec2 at, Vec2 childSize) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(scene_, std::move(childName)));
  child.parent_ = this;
  child.shown_ = shown_;
  child.position = at;
  child.size = childSize;
  return child;
}

Node& Node::Instantiate(std::string childName, const std::function<void(Node&)>& build) {
  // While the child is hidden, Attach queues none of its components as newborn; Show then syncs
  // them, if the parent is shown.
  Node& child = AddChild(std::move(childName)).Hide();
  build(child);
  return child.Show();
}

void Node::Attach(Component* component) {
  components_.emplace_back(component);
  component->node_ = this;
  // A component added to a hidden node needs no entry here, as Refresh will sync it when the node
  // is shown.
  if (shown_) scene_.newborn_.push_back(component);
}

Node& Node::Parent() const {
  if (!parent_) FailMissing("parent");
  return *parent_;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) FailMissing("child " + std::to_string(index));
  return *children_[index];
}

Node& Node::Child(std::string_view childName) const {
  for (Node& child : Children()) {
    if (child.name == childName) return child;
  }
  FailMissing("child " + std::string(childName));
}

int Node::Index() const {
  const auto& siblings = Parent().children_;
  // Searches from the end, and needs no lower bound since this node is in its parent's list.
  int index = static_cast<int>(siblings.size()) - 1;
  while (siblings[index].get() != this) --index;
  return index;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = Parent().children_.begin() + Index();
  // The pointer is moved out before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

void Node::MoveTo(Node& parent) {
  parent.children_.push_back(Detach());
  parent_ = &parent;
  // Callbacks fire only if the move changes whether the node is shown; between two shown parents
  // nothing is called.
  Refresh();
}

void Node::MoveToIndex(int index) {
  Node& parent = Parent();
  // Called for its range check alone, so a bad index fails before the node has left the list.
  parent.Child(index);
  std::unique_ptr<Node> self = Detach();
  // The index counts without this node: moving B to 2 in A, B, C, D first leaves A, C, D and then
  // gives A, C, B, D.
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  parent_ = &parent;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Node::FailMissing(const std::string& what) const { Fail(Path() + " has no " + what); }

Node& Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) Refresh();
  return *this;
}

void Node::ShowOnlyChild(int index) {
  for (int child = 0; child < ChildCount(); ++child) Child(child).SetActive(child == index);
}

// The flags of the whole branch change before any callback runs, so that a callback may do as it likes to the tree.
void Node::Refresh() {
  std::vector<Component*> touched;
  Spread(parent_ && parent_->shown_, touched);
  for (Component* component : touched) component->Sync();
}

void Node::Spread(bool parentShown, std::vector<Component*>& touched) {
  const bool shown = parentShown && active_;
  // If this node's state stays the same, so does that of all below it, and the branch can be
  // skipped.
  if (std::exchange(shown_, shown) == shown) return;
  for (const auto& component : components_) {
    // Ends the routines before any OnDisable runs, even those of components that are not live.
    if (!shown) component->StopRoutines();
    touched.push_back(component.get());
  }
  for (Node& child : Children()) child.Spread(shown, touched);
}

// Held as a Ref, so a node that is gone by the time of the sweep is passed over.
void Node::Destroy() { scene_.doomed_.emplace_back(*this); }

void Node::Discard() {
  // Hidden while still attached, so OnDisable can still reach the parents. A node without a parent
  // is not queued, which keeps a second Discard from queuing it twice.
  Hide();
  if (parent_) scene_.discarded_.push_back(Detach());
}

void Node::DiscardChildren(int first) {
  while (ChildCount() > first) children_.back()->Discard();
}

std::vector<Node*> Node::DrawOrder() const {
  std::vector<Node*> order;
  order.reserve(children_.size());
  for (Node& child : Children()) {
    if (child.active_) order.push_back(&child);
  }
  // The sort must be stable, as siblings of equal layer keep their order in the list.
  if (!std::ranges::is_sorted(order, {}, &Node::layer)) std::ranges::stable_sort(order, {}, &Node::layer);
  return order;
}

void Node::Visit(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (Node* child : DrawOrder()) child->Visit(visit);
}
