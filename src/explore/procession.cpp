#include "explore/procession.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/keys.h"
#include "core/walking.h"

namespace tarnwick {
namespace {

/// The draw order of a party position when the leader is nearest to the viewer.
constexpr int z_leader_first(int position) { return kMaxPartySize + 1 - position; }

/// A member who melts into anyone before him in the line who stands on the same spot, so that no
/// ear or ponytail sticks out from behind the leader while the party is gathered.
class Member : public Walker {
 public:
  Member(Node& parent, std::string character, int frame_code, std::span<Walker* const> ahead)
      : Walker(parent, std::move(character), Gait::kStride, frame_code), ahead_(ahead) {}

 private:
  void draw(engine::Canvas& canvas, const engine::Placement& placement) const override {
    constexpr float kClearOfEachOther = 12;  // Pixels.
    float gap = kClearOfEachOther;
    for (const Walker* other : ahead_) {
      const engine::Vec2 offset = other->position() - position();
      if (other->visible()) gap = std::min(gap, std::hypot(offset.x, offset.y));
    }
    engine::Placement melted = placement;
    melted.opacity *= gap / kClearOfEachOther;
    if (gap > 0) Walker::draw(canvas, melted);
  }

  std::span<Walker* const> ahead_;
};

}  // namespace

Procession::Procession(engine::Node& map, const Store& store, MapPoint start, int frame_code) {
  tiles_.fill(start);
  for (int position = kMaxPartySize; position >= 1; --position) {
    const std::string character = "pc" + std::to_string(store.get(key::member_at(position)));
    auto& walker = map.add<Member>({to_vec(start), z_leader_first(position)}, character, frame_code,
                                   std::span(members_).first(position - 1));
    walker.set_frame_code(0);
    walker.set_visible(position == 1 || position <= store.get(key::member));
    members_[position - 1] = &walker;
  }
}

void Procession::board(std::string character) {
  for (Walker* walker : members_) walker->hide();
  Walker& vessel = member(1);
  vessel.set_character(std::move(character));
  vessel.face(Direction::kDown);
  vessel.show();
}

void Procession::turn(Direction way) {
  member(1).set_frame_code(moveReturn(frame_code(), way));
  asihumi();
  sort_by_facing();
}

void Procession::step(Direction way, engine::Seconds duration, engine::Callback arrived) {
  std::shift_right(tiles_.begin(), tiles_.end(), 1);
  tiles_[0] = stepped(tiles_[1], way);
  pc_pos_change(duration);
  // Each follower will next walk the way that the one before him walks now.
  for (int position = kMaxPartySize; position > 1; --position) {
    member(position).set_frame_code(member(position - 1).frame_code());
  }
  // Started last, so that everyone has arrived when it calls back.
  member(1).run(engine::move_to(duration, to_vec(tile())).then(std::move(arrived)));
}

void Procession::gather(engine::Seconds duration) {
  tiles_.fill(MapPoint(tile()));
  for (int position = 1; position <= kMaxPartySize; ++position) {
    member(position).set_frame_code(0);
    member(position).set_z(z_leader_first(position));
  }
  pc_pos_change(duration);
}

void Procession::CommonPcMove() {
  for (Walker* walker : members_) walker->march();
}

void Procession::asihumi() {
  for (Walker* walker : members_) walker->redraw();
}

void Procession::sort_by_facing() {
  for (int position = 1; position <= kMaxPartySize; ++position) {
    Walker& walker = member(position);
    const Direction way = frame::facing(walker.frame_code());
    if (way == Direction::kDown) walker.set_z(z_leader_first(position));
    if (way == Direction::kUp) walker.set_z(position);
  }
}

void Procession::pc_pos_change(engine::Seconds duration) {
  for (int position = 2; position <= kMaxPartySize; ++position) {
    member(position).run(engine::move_to(duration, to_vec(tiles_[position - 1])));
  }
}

}  // namespace tarnwick
